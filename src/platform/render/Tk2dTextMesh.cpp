#include "platform/render/Tk2dTextMesh.h"

#include "platform/core/VisualChanges.h"

namespace kg {

void Tk2dTextMesh::SetText(const std::string& t) {
    text = t;
    VisualChanges::Mark();
}

void Tk2dTextMesh::SetColor(const Color& c) {
    color = c;
    VisualChanges::Mark();
}

void Tk2dTextMesh::Commit() { VisualChanges::Mark(); }

}  // namespace kg
