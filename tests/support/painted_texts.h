#pragma once
// TPaintedTexts: records what the text controls of a dialog showed each time they were
// painted, so that a test sees the progress a dialog displayed while long work ran without
// the loop.

#include <QObject>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace ot::test {

class TPaintedTexts : public QObject {
public:
    // Watches the dialogs with this title from now on, as long as the object lives.
    explicit TPaintedTexts(QString dialogTitle);
    ~TPaintedTexts() override;

    // The texts the control with the id showed when painted, in order, each change once.
    std::vector<std::string> Of(int id) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QString Title;
    std::vector<std::pair<int, std::string>> Painted;
};

} // namespace ot::test
