#include "editor/dialogs/mDefproj.h"

#include "support/VexColorPanel.h"
#include "tests/common/logcapture.h"
#include "tests/editor/editordeteste.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmDefProj>;

class PropriedadesDoProjeto : public EditorDeTeste {
protected:
    // demo.vxp of 80 x 70 with an image at (10, 20) of 40 x 30, opened.
    QString AbrirDemo() {
        const QString arquivo = Pasta("projs") + "demo.vxp";
        EscreverProjeto(arquivo, LinhasDoProjeto());
        EXPECT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        return arquivo;
    }
    // Shows the dialog, drives it, and gives what it returned.
    bool Exibir(bool novo, const std::function<void(TfrmDefProj&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirPropriedadesProjeto(estado, novo);
    }
    static void Digitar(QLineEdit* edit, const QString& texto) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, texto);
    }
    static void Escolher(QComboBox* lista, int entrada) {
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Home);
        for (int i = 0; i < entrada; ++i) QTest::keyClick(lista, Qt::Key_Down);
    }
    static void Fechar(TfrmDefProj& form) {
        if (form.isVisible()) QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
    }
};

TEST_F(PropriedadesDoProjeto, APageSizeOutsideTheLimitsIsRefusedAndNothingChanges) {
    AbrirDemo();
    struct Caso {
        const char* largura;
        const char* altura;
        bool aceito;
    };
    // Every screen up to an 8K one makes a page, so each of those sizes
    // is one the dialog accepts; a side past the bound is refused.
    const Caso casos[] = {
        {"69", "600", false},   {"7681", "600", false}, {"800", "69", false},
        {"800", "7681", false}, {"70", "7680", true},   {"7680", "70", true},
        {"3840", "2160", true}, {"2560", "1440", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.largura) + "x" + caso.altura);
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {Projeto().ArquivoDoProjeto}));
        caixas.asked.clear();
        const bool aplicado = Exibir(false, [&](TfrmDefProj& form) {
            EXPECT_EQ(form.edtLargura->text(), "80");
            Digitar(form.edtLargura, caso.largura);
            Digitar(form.edtAltura, caso.altura);
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
            if (!caso.aceito) {
                EXPECT_TRUE(form.isVisible());
                EXPECT_EQ(form.pgcProjeto->currentIndex(), 1);
                QLineEdit* recusado =
                    QString(caso.largura).toInt() != 800 ? form.edtLargura : form.edtAltura;
                EXPECT_EQ(recusado->selectedText(), recusado->text());
            }
            Fechar(form);
        });
        EXPECT_EQ(aplicado, caso.aceito);
        if (caso.aceito) {
            EXPECT_EQ(Projeto().Largura, QString(caso.largura).toInt());
            EXPECT_EQ(Modelo.Vista.AlturaDaPagina, QString(caso.altura).toInt());
            EXPECT_TRUE(caixas.asked.isEmpty());
        } else {
            EXPECT_EQ(QSize(Projeto().Largura, Projeto().Altura), QSize(80, 70));
            EXPECT_FALSE(estado.ProjetoModificado);
            ASSERT_EQ(caixas.asked.size(), 1);
            EXPECT_EQ(caixas.asked[0].title, "Error");
            EXPECT_TRUE(caixas.asked[0].text.contains("70 y 7680"))
                << caixas.asked[0].text.toStdString();
        }
    }
}

// Sides each within bounds still cannot ask for more than an 8K page.
// A project without a window picture shows its dialog without a word on
// standard error.
TEST_F(PropriedadesDoProjeto, AProjectWithoutAWindowPictureShowsItsDialogQuietly) {
    AbrirDemo();
    const testing_fakes::LogCapture registro;
    Exibir(false, [](TfrmDefProj& form) {
        EXPECT_TRUE(form.isVisible());
        Fechar(form);
    });
    EXPECT_EQ(registro.warnings("default").join(u'\n').toStdString(), "");
}

TEST_F(PropriedadesDoProjeto, APageOfTooLargeAnAreaIsRefusedNamingTheBound) {
    AbrirDemo();
    const bool aplicado = Exibir(false, [&](TfrmDefProj& form) {
        Digitar(form.edtLargura, "7680");
        Digitar(form.edtAltura, "7680");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.edtAltura->selectedText(), "7680");
        Fechar(form);
    });
    EXPECT_FALSE(aplicado);
    EXPECT_EQ(QSize(Projeto().Largura, Projeto().Altura), QSize(80, 70));
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_TRUE(caixas.asked[0].text.contains("7680 x 4320")) << caixas.asked[0].text.toStdString();
}

TEST_F(PropriedadesDoProjeto, PresetsFillTheWidthAndHeight) {
    AbrirDemo();
    struct Caso {
        int entrada;
        QSize tamanho;
    };
    const Caso casos[] = {{5, {800, 1200}}, {0, {320, 240}}, {8, {1280, 1024}}, {6, {1024, 768}}};
    Exibir(false, [&](TfrmDefProj& form) {
        ASSERT_EQ(form.cbxResolucoes->count(), 9);
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.entrada);
            Escolher(form.cbxResolucoes, caso.entrada);
            EXPECT_EQ(form.edtLargura->text(), QString::number(caso.tamanho.width()));
            EXPECT_EQ(form.edtAltura->text(), QString::number(caso.tamanho.height()));
        }
        EXPECT_EQ(form.cbxResolucoes->itemText(5), "0800x1200 : Poster A4");
        Fechar(form);
    });
    EXPECT_EQ(TamanhoDaResolucao("1280x0800"), QSize(1280, 800));
}

TEST_F(PropriedadesDoProjeto, APictureChosenForTheWindowSetsThePageSizeAndColour) {
    AbrirDemo();
    QImage figura(120, 90, QImage::Format_RGB32);
    figura.fill(QColor(200, 200, 200));
    figura.setPixelColor(0, 0, QColor(0x0A, 0x14, 0x1E));
    const QString arquivo = Pasta("figuras") + "forma.png";
    ASSERT_TRUE(figura.save(arquivo));
    EXPECT_TRUE(Exibir(false, [&](TfrmDefProj& form) {
        Escolher(form.cbxEstiloJanela, 2);
        ASSERT_TRUE(form.cmbArqImagemDaJanela->isEnabled());
        form.cmbArqImagemDaJanela->lineEdit()->setFocus();
        QTest::keyClicks(form.cmbArqImagemDaJanela->lineEdit(), arquivo);
        EXPECT_EQ(form.edtLargura->text(), "120");
        EXPECT_EQ(form.edtAltura->text(), "90");
        EXPECT_EQ(form.clpNovaCor->Text(), "0A141E");
        // Picking in the picture: the pointer shows a colour, a click takes it.
        const QPoint meio(140, 87);
        QMouseEvent sobre(QEvent::MouseMove, meio, form.imgShapeJanela->mapToGlobal(meio),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.imgShapeJanela, &sobre);
        EXPECT_EQ(form.clpCorAtual->Text(), "C8C8C8");
        QTest::mouseClick(form.imgShapeJanela, Qt::LeftButton, {}, meio);
        EXPECT_EQ(form.clpNovaCor->Text(), "C8C8C8");
        QTest::mouseClick(form.imgShapeJanela, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(QSize(Projeto().Largura, Projeto().Altura), QSize(120, 90));
    EXPECT_EQ(Projeto().CorDaJanela, "0A141E");
    EXPECT_EQ(Projeto().EstiloDaJanela, 2);
    EXPECT_EQ(Projeto().ImagemDaJanela, Projeto().PastaDeDados + "forma.png");
    EXPECT_TRUE(QFileInfo(Projeto().ImagemDaJanela).isFile());
    EXPECT_TRUE(estado.ProjetoModificado);
}

TEST_F(PropriedadesDoProjeto, TheStyleEnablesTheControlsThatBelongToIt) {
    AbrirDemo();
    struct Caso {
        int estilo;
        bool sempreVisivel;
        bool titulo, borda, formato;
    };
    const Caso casos[] = {
        {0, false, true, false, false}, {1, true, true, false, false},
        {2, false, false, false, true}, {2, true, false, false, false},
        {3, false, false, false, true}, {4, false, false, true, false},
    };
    Exibir(false, [&](TfrmDefProj& form) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.estilo);
            if (form.cbxJanelaStayOnTop->isChecked() != caso.sempreVisivel)
                QTest::mouseClick(form.cbxJanelaStayOnTop, Qt::LeftButton, {},
                                  QPoint(5, form.cbxJanelaStayOnTop->height() / 2));
            Escolher(form.cbxEstiloJanela, caso.estilo);
            EXPECT_EQ(form.edtTituloJanela->isEnabled(), caso.titulo);
            EXPECT_EQ(form.btnCorDaBorda->isEnabled(), caso.borda);
            for (QWidget* controle :
                 std::initializer_list<QWidget*>{form.cmbArqImagemDaJanela, form.sbtProcurarImagem,
                                                 form.imgShapeJanela, form.btnCorImagemDaJanela})
                EXPECT_EQ(controle->isEnabled(), caso.formato)
                    << controle->objectName().toStdString();
        }
        Fechar(form);
    });
}

TEST_F(PropriedadesDoProjeto, FieldSeparatorsNeverReachTheTitleOrThePicture) {
    AbrirDemo();
    EXPECT_TRUE(Exibir(false, [&](TfrmDefProj& form) {
        Digitar(form.edtTituloJanela, "Mi|Titulo");
        EXPECT_EQ(form.edtTituloJanela->text(), "MiTitulo");
        Escolher(form.cbxEstiloJanela, 3);
        form.cmbArqImagemDaJanela->lineEdit()->setFocus();
        QTest::keyClicks(form.cmbArqImagemDaJanela->lineEdit(), "a|b.png");
        EXPECT_EQ(form.cmbArqImagemDaJanela->currentText(), "a!b.png");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(Projeto().TituloDaJanela, "MiTitulo");
    EXPECT_EQ(Projeto().ImagemDaJanela, "a!b.png") << "a name of no file is kept as typed";
}

TEST_F(PropriedadesDoProjeto, ANewProjectIsSavedUnderItsNameWithBlanksAsUnderscores) {
    const QString pasta = casa.home + "/projs/novos/";
    EXPECT_TRUE(Exibir(true, [&](TfrmDefProj& form) {
        EXPECT_EQ(form.pgcProjeto->currentIndex(), 0);
        EXPECT_TRUE(form.edtNomeDoProjeto->isEnabled());
        EXPECT_EQ(form.edtPastaDoProjeto->text(), PastasDoPrograma.PastaDeProjetos);
        // A blank name is refused.
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        ASSERT_TRUE(form.isVisible());
        EXPECT_EQ(Titulos(), QStringList({"Atención"}));
        Digitar(form.edtPastaDoProjeto, pasta);
        form.edtNomeDoProjeto->setFocus();
        QTest::keyClicks(form.edtNomeDoProjeto, "mi pro.y\\ecto");
        EXPECT_EQ(form.edtNomeDoProjeto->text(), "mi proyecto");
        EXPECT_EQ(form.edtTituloJanela->text(), "Mi Proyecto");
        EXPECT_EQ(form.edtPastaDeDados->text(), pasta + "mi proyecto__%data%/");
        EXPECT_EQ(form.edtPastaDePublicacao->text(), pasta + "mi proyecto__$output$");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(Projeto().ArquivoDoProjeto, pasta + "mi_proyecto.vxp");
    EXPECT_TRUE(QFileInfo(pasta + "mi_proyecto.vxp").isFile());
    EXPECT_TRUE(QFileInfo(pasta + "mi_proyecto__%data%").isDir());
    EXPECT_EQ(Projeto().TituloDaJanela, "Mi Proyecto");
    EXPECT_EQ(LerProjetoRecente(estado.ArquivoIni, 0), pasta + "mi_proyecto.vxp");

    // Naming a file that exists asks first; "No" leaves the dialog open.
    ASSERT_TRUE(CriarNovoProjeto(estado, TPergunta::NaoPerguntar));
    caixas.asked.clear();
    Responder(7);
    EXPECT_FALSE(Exibir(true, [&](TfrmDefProj& form) {
        Digitar(form.edtPastaDoProjeto, pasta);
        Digitar(form.edtNomeDoProjeto, "mi proyecto");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        Fechar(form);
    }));
    EXPECT_EQ(Titulos(), QStringList({"Advirtiendo"}));
    EXPECT_TRUE(VerificarProjetoNovo());
}

// Lines of the image object of the demo page: left, top, width, height.
QList<int> GeometriaDaImagem() {
    const auto campos = LerObjeto(0, "image0001");
    return campos ? QList<int>{campos->Inteiro(1), campos->Inteiro(2), campos->Inteiro(3),
                               campos->Inteiro(4)}
                  : QList<int>{};
}

TEST_F(PropriedadesDoProjeto, ResizingScalesTheObjectsAndAnUndoKeepsThemWithThePage) {
    AbrirDemo();
    const QList<int> antes = GeometriaDaImagem();
    ASSERT_EQ(antes.size(), 4);
    struct Caso {
        bool redimensionar;
        int fator;
    };
    for (const Caso caso : {Caso{false, 1}, Caso{true, 2}}) {
        SCOPED_TRACE(caso.redimensionar);
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {Projeto().ArquivoDoProjeto}));
        EXPECT_TRUE(Exibir(false, [&](TfrmDefProj& form) {
            EXPECT_TRUE(form.cbxRedimensionarObjs->isChecked());
            form.cbxRedimensionarObjs->setChecked(caso.redimensionar);
            Digitar(form.edtLargura, "160");
            Digitar(form.edtAltura, "140");
            QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        }));
        QList<int> esperado;
        for (int valor : antes) esperado.append(valor * caso.fator);
        EXPECT_EQ(GeometriaDaImagem(), esperado);
        DesfazerAlteracao(estado);
        EXPECT_EQ(GeometriaDaImagem(), esperado) << "the objects stay laid out for the page";
        EXPECT_EQ(QSize(Projeto().Largura, Projeto().Altura), QSize(160, 140));
    }
}

TEST_F(PropriedadesDoProjeto, ChangingOnlyTheTitleMarksTheProjectWithoutAnUndoSnapshot) {
    AbrirDemo();
    Modelo.Copias.CopiaDaListaDePropriedades = QStringList({"antes"});
    EXPECT_TRUE(Exibir(false, [&](TfrmDefProj& form) {
        EXPECT_FALSE(form.edtNomeDoProjeto->isEnabled());
        EXPECT_EQ(form.edtNomeDoProjeto->text(), "demo.vxp");
        EXPECT_EQ(form.edtPastaDePublicacao->text(), Pasta("projs") + "demo__$output$/");
        Digitar(form.edtTituloJanela, "Otro");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    EXPECT_EQ(Projeto().TituloDaJanela, "Otro");
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_EQ(Modelo.Copias.CopiaDaListaDePropriedades, QStringList({"antes"}));

    // Cancelling changes nothing.
    estado.ProjetoModificado = false;
    EXPECT_FALSE(Exibir(false, [&](TfrmDefProj& form) {
        Digitar(form.edtTituloJanela, "Nada");
        Fechar(form);
    }));
    EXPECT_EQ(Projeto().TituloDaJanela, "Otro");
    EXPECT_FALSE(estado.ProjetoModificado);
}

}  // namespace
