#include "editor/wizards/mAlbum.h"

#include "core/kinds/mObjslide.h"
#include "platform/inifile.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/wizards/albumdeteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmAlbum>;

class AssistenteDeAlbum : public AlbumDeTeste {
protected:
    bool Exibir(const std::function<void(TfrmAlbum&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirCriadorDeAlbum(estado);
    }
    void Adicionar(TfrmAlbum& form, const QStringList& arquivos) {
        EscolherArquivo(arquivos.join(u';') + u';');
        QTest::mouseClick(form.bbtAdicionar, Qt::LeftButton);
    }
    platform::IniFile Ini() const { return platform::IniFile(estado.ArquivoIni); }
};

TEST_F(AssistenteDeAlbum, WithoutPicturesOnlyTheAddButtonWorks) {
    EXPECT_FALSE(Exibir([](TfrmAlbum& form) {
        EXPECT_TRUE(form.bbtAdicionar->isEnabled());
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 form.bbtExcluir, form.cmbEfeitoImg, form.edtTituloAlbum, form.cmbTransicao,
                 form.cmbEstiloBt, form.cmbPosicaoBt, form.cmbArqMusica, form.trkDuracao})
            EXPECT_FALSE(controle->isEnabled()) << controle->objectName().toStdString();
        const QImage preview = form.imgPreview1->pixmap().toImage();
        EXPECT_EQ(preview.pixelColor(5, 5), QColor(Qt::white));
        form.reject();
    }));
    EXPECT_FALSE(Ini().sectionExists(SecaoConfigDoAlbum));
}

// The preview masks the picture as the built page will: where the mask is
// black the picture shows, where it is white the page behind it (white in
// the preview). The 150 x 120 preview is split at x = 75.
TEST_F(AssistenteDeAlbum, ThePreviewMasksThePictureAsTheBuiltPageDoes) {
    const QString mascara = Pasta("clipart/form") + "metade.bmp";
    ASSERT_TRUE(testing_images::imageFrom(200, 100, [](int x, int) {
                    return x < 100 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                }).save(mascara));
    Exibir([&](TfrmAlbum& form) {
        Adicionar(form, {fotos[0]});
        const int entrada = form.cmbAlphaMask->findText(mascara, Qt::MatchFixedString);
        ASSERT_GT(entrada, 0);
        form.cmbAlphaMask->setCurrentIndex(entrada);
        const QImage preview = form.imgPreview1->pixmap().toImage();
        ASSERT_EQ(preview.size(), QSize(150, 120));
        EXPECT_TRUE(testing_images::AreaIs(preview, {0, 0, 74, 120}, Qt::red));
        EXPECT_TRUE(testing_images::AreaIs(preview, {76, 0, 74, 120}, Qt::white, 1));
        form.reject();
    });
}

TEST_F(AssistenteDeAlbum, InsertInTheEmptyPictureListAddsPictures) {
    Exibir([&](TfrmAlbum& form) {
        ASSERT_TRUE(form.lsbImagens->isEnabled());
        form.lsbImagens->setFocus();
        ASSERT_TRUE(form.lsbImagens->hasFocus());
        EscolherArquivo(fotos.join(u';') + u';');
        QTest::keyClick(form.lsbImagens, Qt::Key_Insert);
        EXPECT_EQ(form.lsbImagens->count(), 3);
        form.reject();
    });
}

TEST_F(AssistenteDeAlbum, AddedPicturesGetTitlesFromTheirNamesAndOkBuildsTheAlbum) {
    EXPECT_TRUE(Exibir([&](TfrmAlbum& form) {
        Adicionar(form, fotos);
        ASSERT_EQ(form.lsbImagens->count(), 3);
        EXPECT_EQ(form.lsbTituloFoto.value(0), "Mi Foto");
        EXPECT_TRUE(form.cmbEfeitoImg->isEnabled());
        form.lsbImagens->setCurrentRow(0);
        QTest::mouseClick(form.sbtMoverAbaixo, Qt::LeftButton);
        EXPECT_EQ(form.lsbTituloFoto.value(1), "Mi Foto");
        EXPECT_EQ(form.edtTituloFoto->text(), "Mi Foto");
        form.edtTituloFoto->setFocus();
        form.edtTituloFoto->selectAll();
        QTest::keyClicks(form.edtTituloFoto, "Playa");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    ASSERT_EQ(Modelo.Documento.ListaDePaginas.size(), 4);
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_EQ(Ini().readString(SecaoTitulosDoAlbum, "1", ""), "Playa");
    EXPECT_EQ(Ini().readString(SecaoImagensDoAlbum, "0", ""), fotos[1]);
    EXPECT_EQ(Ini().readInteger(SecaoConfigDoAlbum, "EstiloDoGradiente", -1), 6);
    // The project had one page: the album went before it.
    EXPECT_TRUE(VerificarObjetoNaPagina(0, "image0001"));
    EXPECT_FALSE(VerificarObjetoNaPagina(3, "image0001"));
    DesfazerAlteracao(estado);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 1);  // one undo step
}

TEST_F(AssistenteDeAlbum, ManualAdvanceHidesTheDurationAtZero) {
    Exibir([&](TfrmAlbum& form) {
        Adicionar(form, {fotos[0]});
        form.cmbAvancarSld->setCurrentIndex(0);
        EXPECT_EQ(form.trkDuracao->value(), 0);
        EXPECT_TRUE(form.trkDuracao->isHidden());
        form.cmbAvancarSld->setCurrentIndex(1);
        EXPECT_FALSE(form.trkDuracao->isHidden());
        EXPECT_EQ(form.lblDuracao->text(), "0 ms | 0 s | 0 m");
        form.reject();
    });
}

TEST_F(AssistenteDeAlbum, StoredSettingsComeBackAndUnknownFilesJoinTheirLists) {
    platform::IniFile ini(estado.ArquivoIni);
    ASSERT_TRUE(ini.writeString("Outra", "chave", "valor"));
    TConfigDoAlbum config;
    config.Imagens = {fotos[2]};
    config.Titulos = {"Azul"};
    config.PapelDeParede = fotos[0];
    config.EstiloDosBotoes = 0;
    config.Transicao = 7;
    SalvarConfigAlbumNoArquivoINI(estado.ArquivoIni, config);
    Exibir([&](TfrmAlbum& form) {
        EXPECT_EQ(form.lsbImagens->count(), 1);
        EXPECT_EQ(form.edtTituloFoto->text(), "Azul");
        EXPECT_EQ(form.cmbPapelParede->currentText(), fotos[0]);
        EXPECT_EQ(form.cmbTransicao->currentIndex(), 7);
        EXPECT_FALSE(form.cmbPosicaoBt->isEnabled());
        form.cmbEstiloBt->setCurrentIndex(3);
        EXPECT_TRUE(form.cmbPosicaoBt->isEnabled());
        form.lsbImagens->selectAll();
        form.bbtExcluirClick();
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 1);
    EXPECT_FALSE(Ini().sectionExists(SecaoImagensDoAlbum));
    EXPECT_EQ(Ini().readInteger(SecaoConfigDoAlbum, "EstiloDosBotoes", -1), 3);
    EXPECT_EQ(Ini().readString("Outra", "chave", ""), "valor");
}

}  // namespace
