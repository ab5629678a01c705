/*
 * Stands in for the real desktop: a call is first recorded in calls with its texts and parent,
 * then answered at once from the queue for its kind, without waiting for a user. Tests therefore
 * fill the queues before they trigger the code that asks, and read calls afterwards. Answers are
 * used up from the front, one per call, and an empty queue falls back to a fixed answer.
 */
#include "tests/fakes/FakeDesktop.h"

#include <QDialog>

namespace {

// With "a" and an empty optional queued, three calls give "a", no value and no value: the second
// uses up a queued Cancel, the third finds the queue empty.
template<class T> std::optional<T> take(std::deque<std::optional<T>>& answers)
{
    // Swapped out rather than copied: g++ 12 at -O3 takes a copy of an engaged optional<QString>
    // for one that may be uninitialized (-Wmaybe-uninitialized, a false positive).
    std::optional<T> answer;
    if (!answers.empty()) {
        answer.swap(answers.front());
        answers.pop_front();
    }
    return answer;
}

// Tests pick these texts out of args by index, so their order matters.
QStringList describe(const platform::FileDialogOptions& options)
{
    return {options.title, options.filter, options.defaultSuffix, options.initialPath};
}

} // namespace

// Returns copies, so the result stays valid while further calls are recorded.
std::vector<FakeDesktop::Call> FakeDesktop::callsOf(const QString& what) const
{
    std::vector<Call> found;
    for (const Call& call : calls) {
        if (call.what == what)
            found.push_back(call);
    }
    return found;
}

std::optional<QString> FakeDesktop::openFileName(
    QWidget* parent, const platform::FileDialogOptions& options)
{
    calls.push_back({QStringLiteral("openFileName"), describe(options), parent});
    return take(openAnswers);
}

std::optional<QString> FakeDesktop::saveFileName(
    QWidget* parent, const platform::FileDialogOptions& options)
{
    calls.push_back({QStringLiteral("saveFileName"), describe(options), parent});
    return take(saveAnswers);
}

std::optional<QString> FakeDesktop::folderName(
    QWidget* parent, const platform::FileDialogOptions& options)
{
    calls.push_back({QStringLiteral("folderName"), describe(options), parent});
    return take(folderAnswers);
}

bool FakeDesktop::ask(QWidget* parent, const QString& text, const QString& caption)
{
    calls.push_back({QStringLiteral("ask"), {text, caption}, parent});
    if (askAnswers.empty())
        return false;
    const bool answer = askAnswers.front();
    askAnswers.pop_front();
    return answer;
}

platform::SaveChoice FakeDesktop::askSaveChanges(
    QWidget* parent, const QString& text, const QString& caption)
{
    calls.push_back({QStringLiteral("askSaveChanges"), {text, caption}, parent});
    if (saveChangesAnswers.empty())
        return platform::SaveChoice::Discard;
    const platform::SaveChoice answer = saveChangesAnswers.front();
    saveChangesAnswers.pop_front();
    return answer;
}

void FakeDesktop::message(
    QWidget* parent, const QString& text, const QString& caption, platform::MessageIcon icon)
{
    // The icon is stored as its enum number in text form, the third entry of args.
    calls.push_back({QStringLiteral("message"),
        {text, caption, QString::number(static_cast<int>(icon))}, parent});
}

std::optional<QString> FakeDesktop::inputBox(
    QWidget* parent, const QString& caption, const QString& prompt, const QString& text)
{
    calls.push_back({QStringLiteral("inputBox"), {caption, prompt, text}, parent});
    return take(inputAnswers);
}

std::optional<QColor> FakeDesktop::chooseColor(QWidget* parent, const QColor& initial)
{
    // Recorded as #rrggbb, so the colour's alpha is not kept.
    calls.push_back({QStringLiteral("chooseColor"), {initial.name(QColor::HexRgb)}, parent});
    return take(colorAnswers);
}

void FakeDesktop::showError(QWidget* parent, const QString& message)
{
    calls.push_back({QStringLiteral("showError"), {message}, parent});
}

void FakeDesktop::setClipboardText(const QString& text)
{
    calls.push_back({QStringLiteral("setClipboardText"), {text}, nullptr});
    clipboard = text;
}

void FakeDesktop::open(const QString& fileOrAddress, QObject*, std::function<void()> failed)
{
    calls.push_back({QStringLiteral("open"), {fileOrAddress}, nullptr});
    // Runs before open() returns, so the caller must be ready for the failure by then, and failed
    // must hold a function.
    if (!openSucceeds)
        failed();
}

void FakeDesktop::showModal(QDialog* window)
{
    calls.push_back({QStringLiteral("showModal"), {window->objectName()}, nullptr});
    // Shown without an event loop of its own; the queued action plays the user and runs to its end
    // before showModal returns.
    window->show();
    if (!whileModal.empty()) {
        // Taken off the queue before it runs, so an action that shows another window modally gets
        // the next entry and not itself again.
        auto action = std::move(whileModal.front());
        whileModal.pop_front();
        action(window);
    }
    // The action may have closed the window already, but must not have destroyed it, since it is
    // used again here.
    if (window->isVisible())
        window->hide();
}
