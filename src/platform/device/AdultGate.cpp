#include "platform/device/AdultGate.h"

#include <algorithm>
#include <random>

#include "platform/Services.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/DeviceServices.h"

namespace kg {
namespace {

// The right number and two others: its digits swapped, and one more two-digit number.
std::vector<int> DrawNumbers(std::mt19937& rng, int& answerIndex) {
    std::uniform_int_distribution<int> digit(2, 9);
    const int tens = digit(rng);
    int units = digit(rng);
    while (units == tens) units = digit(rng);
    const int answer = tens * 10 + units;
    const int swapped = units * 10 + tens;
    std::uniform_int_distribution<int> any(21, 99);
    int third = any(rng);
    while (third == answer || third == swapped || third % 10 == 0) third = any(rng);
    std::vector<int> numbers{answer, swapped, third};
    std::shuffle(numbers.begin(), numbers.end(), rng);
    answerIndex = static_cast<int>(std::find(numbers.begin(), numbers.end(), answer) - numbers.begin());
    return numbers;
}

}  // namespace

std::string AdultGate::NumberInWords(int n) {
    static const char* kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    static const char* kUnits[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    if (n < 21 || n > 99) return "";
    std::string words = kTens[n / 10];
    if (n % 10) words += std::string("-") + kUnits[n % 10];
    return words;
}

void AdultGate::Start() {
    std::mt19937 rng(std::random_device{}());
    numbers = DrawNumbers(rng, answerIndex);
    if (question) question->SetText("For grown-ups: tap " + NumberInWords(numbers[answerIndex]));
    for (std::size_t i = 0; i < choiceLabels.size() && i < numbers.size(); ++i)
        if (choiceLabels[i]) choiceLabels[i]->SetText(std::to_string(numbers[i]));
}

void AdultGate::Choose(int index) {
    if (done_) return;
    if (answerIndex < 0 || index != answerIndex) {
        Close("Adult gate: wrong answer; nothing opened");
        return;
    }
    const std::string address = url;
    Close("Adult gate: right answer");
    Engine::Current().Device().OpenUrlNow(address);
}

void AdultGate::Cancel() {
    if (!done_) Close("Adult gate closed; nothing opened");
}

void AdultGate::Close(const std::string& logLine) {
    done_ = true;
    Log::Write(logLine);
    Engine::Current().Destroy(Owner());
}

}  // namespace kg
