#pragma once
// The button designer: a button picture of the clip-art folder (or any
// picture), a caption with its font, size, style and colour, and a live
// preview of the finished button. It inserts a new button on the current
// page, with a sound when the pointer enters it and another when it is
// clicked, or re-designs an existing one.

#include "editor/mEstado.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TVexColorPanel;

namespace editor {

// The fields of a new button.
inline constexpr char CamposDoBotaoNovo[] =
    "|10|10|50|50|1|FFFFFF|OK|Tahoma|10|1|0000FF|1|1|FFFFFF||10|FFFFB7|1|1||||";

class TfrmDefButton : public QDialog {
public:
    // An empty name designs a new button.
    TfrmDefButton(TEstadoDoEditor& estado, const QString& nome, QWidget* parent = nullptr);

    QComboBox* cmbSelBotao;
    QToolButton* sbtProcurar;
    QLabel* imgVisualizacao;
    QGroupBox* gbxTexto;
    QLineEdit* edtMensagem;
    QToolButton* sbtInserirChar;
    QComboBox* cbxNomeFont;
    QComboBox* cbxTamFont;
    QComboBox* cbxEstiloFont;
    QPushButton* btnSelCor;
    TVexColorPanel* clpCor;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;
    // The button created or re-designed; "" until OK made one.
    QString Resultado;
    // What the preview shows: the picture at its own size with the caption.
    const QImage& BotaoDaVisualizacao() const { return botao_; }

    void FormShow();
    void RefreshImagem();
    void PreviewBotao(const QString& figura, const QString& texto, uint32_t cor, int estilo,
                      int tamanho, const QString& fonte);
    void cbxTamFontChange();
    void sbtProcurarClick();
    void btnSelCorClick();
    void bbtOkClick();
    void CriarNovoBotao();

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    void CriarTexto();
    void MostrarBotaoExistente();
    void MostrarBotaoNovo();
    void EscreverCampos();

    TEstadoDoEditor& estado_;
    QString nome_;
    QImage botao_;
};

// Designs the named button of the current page, whose fields the caller
// has read into the field list (and writes and redraws afterwards), or a
// new one when the name is empty. Gives the button's name; "" when
// cancelled or when the page had no free button name.
QString ExibirEditorDeBotao(TEstadoDoEditor& estado, const QString& nome);

}  // namespace editor
