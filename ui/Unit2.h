#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

namespace lexidot {
class ScreenCentring;
}

// The About/Help window: the program's name and version, a credit line and
// the instructions. Closing it only hides it.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    /// Builds the window hidden, with the title line for @p versionText.
    explicit TForm2(const QString& versionText, QWidget* parent = nullptr);
    ~TForm2() override;

    /// Shows @p note, a line on the spelling engine in use, under the credit line.
    void setEngineNote(const QString& note);
    /// Puts @p lines in place of the instructions' first step, the two lines that
    /// say what the program looks for at launch, for an engine that needs its own words.
    void setLaunchStep(const QStringList& lines);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitInstructions();

    std::unique_ptr<Ui::TForm2> m_ui;
    lexidot::ScreenCentring* m_centring = nullptr;
    bool m_shownBefore = false;
};
