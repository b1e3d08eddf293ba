#include "editor/mPaginaDeEdicao.h"

#include "tests/common/imagecompare.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace editor;

namespace {

class PaginaDeEdicao : public EditorDeTeste {};

// The pages of the sample as the player shows them, for the pages whose
// scripts change nothing on show (pictures 1 to 3 of pages 0, 1 and 3).
QImage PaginaDoPlayer(int referencia) {
    return QImage(testing_fakes::caminhoDoRepositorio(
        QStringLiteral("tests/core/presentation/dados/demo_pagina%1.png").arg(referencia + 1)));
}

// The sample's labels are the only design-only marks it has: each one's
// origin marker in the 20 x 20 box at its origin.
QList<QRect> MarcadoresDosLabels() {
    QList<QRect> caixas;
    for (const TAreaDeObjeto& area : Modelo.Vista.AreasDosObjetos) {
        if (ObterTipoDoObjeto(area.Nome) != TipoLabel) continue;
        const TRetangulo& r = area.Retangulo;
        caixas.append(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
    }
    return caixas;
}

QImage SemAsCaixas(QImage imagem, const QList<QRect>& caixas) {
    QPainter pintor(&imagem);
    for (const QRect& caixa : caixas) pintor.fillRect(caixa, Qt::magenta);
    return imagem;
}

// The design view draws the page through the player's own composition:
// the pictures agree everywhere but in the marks only the author sees, and
// without the marks they agree everywhere.
TEST_F(PaginaDeEdicao, TheSamplesPagesAreThePlayersPicturesPlusTheDesignMarks) {
    const QString arquivo = Pasta("Demo") + "demo.vxp";
    ASSERT_TRUE(QFile::copy(
        testing_fakes::caminhoDoRepositorio(QStringLiteral("resources/sample/demo.vxp")), arquivo));
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    DimensionarImagemDaPagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
    ASSERT_EQ(Modelo.Documento.ListaDePaginas.size(), 4);
    const int paginasSemScripts[] = {0, 1, 3};
    for (int i = 0; i < int(std::size(paginasSemScripts)); ++i) {
        const int pagina = paginasSemScripts[i];
        SCOPED_TRACE(pagina);
        const QImage player = PaginaDoPlayer(i);
        ASSERT_FALSE(player.isNull());
        Modelo.Vista.PaginaAtual = pagina;
        DesenharPaginaNaImagem();
        const QImage edicao = Modelo.Vista.ImagemDaPagina;
        const QList<QRect> marcas = MarcadoresDosLabels();
        ASSERT_FALSE(marcas.isEmpty());
        EXPECT_TRUE(
            testing_images::ImagesMatch(SemAsCaixas(edicao, marcas), SemAsCaixas(player, marcas)));
        for (const QRect& marca : marcas)
            EXPECT_FALSE(testing_images::ImagesMatch(edicao, player, marca));

        DesenharPaginaDeEdicao(true, false);
        EXPECT_TRUE(testing_images::ImagesMatch(Modelo.Vista.ImagemDaPagina, player));
    }
}

// Opened in the editor as it is shipped, the sample finds every picture,
// sound and script it names, so its preview and its publications carry them.
TEST_F(PaginaDeEdicao, TheSampleFindsEveryFileItNamesInTheEditorsDataFolder) {
    const QString pasta = Pasta("Demo");
    const QString amostra =
        testing_fakes::caminhoDoRepositorio(QStringLiteral("resources/sample/"));
    for (const QFileInfo& arquivo : QDir(amostra).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(arquivo.filePath(), pasta + arquivo.fileName()));
    const QString dados = PastaDeDadosDoEditor(pasta, QStringLiteral("demo.vxp"));
    QDir().mkpath(dados);
    for (const QFileInfo& arquivo :
         QDir(PastaDeDadosDoEditor(amostra, QStringLiteral("demo.vxp"))).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(arquivo.filePath(), dados + arquivo.fileName()));
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {pasta + "demo.vxp"}));

    const QString pastaDeDados = Modelo.Documento.PropriedadesDoProjeto.PastaDeDados;
    QStringList nomeados;
    for (const QString& linha : Modelo.Documento.ListaDePropriedades)
        for (const QString& campo : linha.section(u'=', 1).split(u'|'))
            if (campo.startsWith(pastaDeDados)) nomeados.append(campo);
    EXPECT_EQ(nomeados.size(), 6);
    for (const QString& arquivo : nomeados)
        EXPECT_TRUE(QFileInfo::exists(arquivo)) << arquivo.toStdString();
}

}  // namespace
