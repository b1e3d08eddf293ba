#include "editor/dialogs/mOrganizar.h"

#include "editor/mEdicao.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/editordeteste.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmOrganizar>;

class OrganizadorDePaginas : public EditorDeTeste {
protected:
    // Three pages, page n holding texto000n, the second one blue.
    void AbrirTresPaginas() {
        const QString arquivo = Pasta("Proyectos") + "tres.vxp";
        QStringList linhas = {"Projeto do Vextrona",
                              "config=2|2|96|400|300|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
                              "fontes="};
        for (int p = 0; p < 3; ++p) {
            const QString cor = p == 1 ? "0000FF" : "FFFFFF";
            linhas.append(ChaveDoObjeto(p, "slide") + '=' + cor + '|' + cor + '|' +
                          QString(CamposDaPaginaNova).section(u'|', 2));
            linhas.append(
                ChaveDoObjeto(p, QStringLiteral("texto%1").arg(p + 1, 4, 10, QLatin1Char('0'))) +
                '=' + PropriedadesPadraoDoTipo(TipoTexto));
        }
        EscreverProjeto(arquivo, linhas);
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    }
    bool Exibir(const std::function<void(TfrmOrganizar&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirOrganizadorDePaginas(estado);
    }
    static QStringList Textos(const QListWidget* lista) {
        QStringList textos;
        for (int linha = 0; linha < lista->count(); ++linha)
            textos.append(lista->item(linha)->text());
        return textos;
    }
    static QString PrimeiroObjeto(int pagina) {
        return Modelo.Documento.ListaDePaginas.value(pagina).section(u';', 1, 1);
    }
};

TEST_F(OrganizadorDePaginas, MovedPagesAreRenumberedOnOkAndTheCurrentPageFollows) {
    AbrirTresPaginas();
    Modelo.Vista.PaginaAtual = 0;
    EXPECT_TRUE(Exibir([](TfrmOrganizar& form) {
        EXPECT_EQ(form.windowTitle(), "Organizar Páginas");
        EXPECT_EQ(Textos(form.lstPaginas), QStringList({"Página 1", "Página 2", "Página 3"}));
        EXPECT_EQ(form.lstPaginas->currentRow(), 0) << "the current page is chosen";
        EXPECT_FALSE(form.btnSubir->isEnabled());
        EXPECT_TRUE(form.btnBajar->isEnabled());
        form.lstPaginas->setCurrentRow(2);
        EXPECT_FALSE(form.btnBajar->isEnabled());
        QTest::mouseClick(form.btnSubir, Qt::LeftButton);
        QTest::mouseClick(form.btnSubir, Qt::LeftButton);
        EXPECT_EQ(Textos(form.lstPaginas), QStringList({"Página 3", "Página 1", "Página 2"}));
        EXPECT_EQ(form.lstPaginas->currentRow(), 0) << "the moved page stays chosen";
        EXPECT_EQ(form.NovaOrdem(), QList<int>({2, 0, 1}));
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(PrimeiroObjeto(0), "texto0003");
    EXPECT_EQ(PrimeiroObjeto(1), "texto0001");
    EXPECT_EQ(PrimeiroObjeto(2), "texto0002");
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_TRUE(estado.ProjetoModificado);
}

TEST_F(OrganizadorDePaginas, CancelOrAnUnchangedOrderLeavesTheProjectAlone) {
    AbrirTresPaginas();
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    const std::function<void(TfrmOrganizar&)> fechar[] = {
        [](TfrmOrganizar& form) {
            form.lstPaginas->setCurrentRow(1);
            QTest::mouseClick(form.btnBajar, Qt::LeftButton);
            QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
        },
        [](TfrmOrganizar& form) {
            form.lstPaginas->setCurrentRow(1);
            QTest::mouseClick(form.btnBajar, Qt::LeftButton);
            QTest::mouseClick(form.btnSubir, Qt::LeftButton);
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        },
    };
    for (const auto& dirigir : fechar) {
        EXPECT_FALSE(Exibir(dirigir));
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
        EXPECT_FALSE(estado.ProjetoModificado);
    }
}

TEST_F(OrganizadorDePaginas, EachPageIsShownAsASmallPictureOfItself) {
    AbrirTresPaginas();
    Exibir([](TfrmOrganizar& form) {
        for (const auto& [linha, cor] :
             {std::pair{0, QColor(Qt::white)}, std::pair{1, QColor(Qt::blue)}}) {
            const QImage miniatura =
                form.lstPaginas->item(linha)->icon().pixmap(form.lstPaginas->iconSize()).toImage();
            EXPECT_LE(miniatura.width(), 96);
            EXPECT_TRUE(testing_images::PixelIs(miniatura, 2, 2, cor)) << linha;
        }
        QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    });
}

}  // namespace
