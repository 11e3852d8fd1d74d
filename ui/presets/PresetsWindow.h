#pragma once
// "Предустановки": the selected camera's presets as a list (number, name, picture, recall
// speed), with go to, store the camera's position, clear, rename and a new picture; double-click or
// Enter goes to the preset. Follows the selected camera. A top-level window owned by the main
// window, never modal; it knows the cameras only through the book, the selection and the typed
// input.
#include <QDialog>
#include <optional>

#include "protocol/CameraInput.h"
#include "ui/presets/CameraSelection.h"
#include "ui/presets/PresetBook.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class PresetsWindow final : public QDialog {
    Q_OBJECT

public:
    PresetsWindow(PresetBook& book, CameraSelection& selection, CameraInput& input, QWidget* owner);

    // The list and the notes as the book has them now.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildList();
    void BuildEditor();
    void OnRowSelected();
    void GoTo();
    void Store();
    void Clear();
    void Rename();
    void ApplySpeed();
    void TakePicture();
    void Say(const QString& message);
    int Number() const;

    PresetBook& book_;
    CameraSelection& selection_;
    CameraInput& input_;
    // A name typed for a preset stored anew: given once the camera has it.
    std::optional<std::pair<int, QString>> pendingName_;
    QLabel* camera_;
    QTableWidget* list_;
    QSpinBox* number_;
    QLineEdit* name_;
    QSpinBox* speed_;
    QPushButton* picture_;
    QLabel* note_;
    QLabel* message_;
};
