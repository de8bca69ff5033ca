#include "fruit/FruitCatchingFrame.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneHistory.h"
#include "platform/input/Input.h"

namespace kg {

void FruitCatchingFrame::Start() {
    // The scene that hands in the sparrow's two pictures has it flap.
    if (sp1 && sp2) StartCoroutine(Sparrow1());
}

void FruitCatchingFrame::Update() {
    if (Input::GetKeyUp(KeyCode::Escape)) home();  // back leaves the game (it has no pop-up)
}

Routine FruitCatchingFrame::Sparrow1() {
    co_await WaitForSeconds(0.3);
    if (sp1) sp1->SetActive(true);
    if (sp2) sp2->SetActive(false);
    co_await WaitForSeconds(0.1);
    Sparrow2();
}

void FruitCatchingFrame::Sparrow2() {
    if (sp1) sp1->SetActive(false);
    if (sp2) sp2->SetActive(true);
    StartCoroutine(Sparrow1());
}

// Back where the child came from: the selection, a world's hub or the surprise boxes.
void FruitCatchingFrame::home() { SceneHistory::Back("Selection"); }

}  // namespace kg
