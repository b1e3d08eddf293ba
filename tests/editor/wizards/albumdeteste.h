#pragma once
// An 800 x 600 one-page project, three small pictures and the clip-art the
// album uses (button pictures of 30 x 29, the two button sounds).

#include "tests/editor/editordeteste.h"

#include <QColor>
#include <QImage>

class AlbumDeTeste : public EditorDeTeste {
protected:
    void SetUp() override {
        EditorDeTeste::SetUp();
        arquivo = Pasta("projs") + "album.vxp";
        EscreverProjeto(
            arquivo, {"Projeto do Vextrona",
                      "config=2|2|96|800|600|1|1|0|1|1|0|0|1|1|Prueba|1||000000|", "fontes=",
                      "00000:slide=FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||"
                      "0|||"});
        ASSERT_TRUE(editor::AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        PastasDoPrograma.PastaDeClipart = Pasta("clipart");
        for (const char* botao :
             {"exit", "print", "pagenext", "pageprev", "pagelast", "pagefirst", "goto"})
            Figura(Pasta("clipart/btn") + "bt_p1_" + botao + ".bmp", QSize(30, 29), Qt::yellow);
        for (const char* som : {"clicar03.wav", "entrar03.wav"})
            EscreverArquivo(Pasta("clipart/wave") + som, "RIFF");
        fotos = {Figura(Pasta("fotos") + "mi foto.png", QSize(400, 300), Qt::red),
                 Figura(Pasta("fotos") + "retrato.png", QSize(300, 400), Qt::green),
                 Figura(Pasta("fotos") + "azul.png", QSize(200, 100), Qt::blue)};
    }
    static QString Figura(const QString& caminho, QSize tamanho, QColor cor) {
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(cor);
        EXPECT_TRUE(imagem.save(caminho));
        return caminho;
    }
    QString arquivo;
    QStringList fotos;
};
