#pragma once
// The splash window: at start-up it greets the author and closes by itself
// three seconds after its picture appeared; with an OK button it is the
// About window. Its framed picture is revealed over the screen behind it
// by a random page transition.

#include "support/fImg_fx.h"

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <memory>

class QPushButton;
class TAparenciaDosBotoes;

namespace editor {

enum class TModoDoSplash { Inicio, Sobre };

// How long the start-up splash stays after its transition.
inline constexpr int PermanenciaDoSplashMs = 3000;

class TfrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(TModoDoSplash modo, QWidget* parent = nullptr);
    ~TfrmSplash() override;

    // Closing is refused until the window's time has come.
    void done(int resultado) override;
    bool FecharPermitido() const { return fecharPermitido_; }

    QWidget* imgSplash = nullptr;
    QPushButton* bbtOk = nullptr;
    QTimer Timer1;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriarImagemDeFundo();
    void CriarImagemSplash();
    void Timer1Timer();

    TModoDoSplash modo_;
    bool fecharPermitido_ = false;
    bool fechamentoPendente_ = false;
    TControleDeImagem controle_;
    std::unique_ptr<TAparenciaDosBotoes> aparencia_;
};

void ExibirSplash(TModoDoSplash modo);

}  // namespace editor
