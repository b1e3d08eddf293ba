#pragma once
// The editor started headless in a private home: the real start-up over
// fake message boxes, screen, pump and secret store, and small project
// files written straight to disk.

#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "editor/mArqfunc.h"
#include "editor/mEdicao.h"
#include "editor/mEstado.h"
#include "platform/ansi.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

class EditorDeTeste : public ::testing::Test {
protected:
    void SetUp() override {
        regrasAnteriores = RegrasDoPrograma;
        ASSERT_TRUE(editor::IniciarEditor(estado, {}));
        caixas.asked.clear();
    }
    void TearDown() override {
        editor::FinalizarEditor(estado);
        RegrasDoPrograma = regrasAnteriores;
    }

    // A folder of the home, made when missing, ending with "/".
    QString Pasta(const QString& relativa) const {
        const QString pasta = casa.home + u'/' + relativa + u'/';
        QDir().mkpath(pasta);
        return pasta;
    }
    // Deletes a folder the test made: only one strictly inside the private
    // home; false, and nothing deleted, for anything else (an empty path,
    // which QDir takes for the current folder, the home itself, a folder
    // outside it), so a test that failed half-way can never clean up the
    // build's own folders. Callers assert the answer.
    bool ApagarPastaDaCasa(const QString& pasta) const {
        if (pasta.trimmed().isEmpty()) return false;
        const QString real = QFileInfo(pasta).canonicalFilePath();
        const QString casaReal = QFileInfo(casa.home).canonicalFilePath();
        if (real.isEmpty() || casaReal.isEmpty() || !real.startsWith(casaReal + u'/')) return false;
        return QDir(real).removeRecursively();
    }

    // A one-page project of 80 x 70 with a red background, an image of
    // the data folder and the given extra lines.
    static QStringList LinhasDoProjeto(const QStringList& extras = {}) {
        QStringList linhas = {
            "Projeto do Vextrona",
            "config=2|2|96|80|70|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
            "fontes=",
            "00000:slide=FF0000|FF0000|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||",
            "00000:image0001=%data%\\foto.png|" +
                PropriedadesPadraoDoTipo(TipoImage).section(u'|', 1),
        };
        return linhas + extras;
    }
    // A one-page 400 x 300 white project holding the objects, written into
    // the home's projects folder and opened as from the command line.
    void AbrirPaginaBranca(const QString& nome, const QStringList& objetos) {
        const QString arquivo = Pasta("Proyectos") + nome;
        const QStringList linhas = {
            "Projeto do Vextrona",
            "config=2|2|96|400|300|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
            "fontes=",
            "00000:slide=FFFFFF|FFFFFF|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||",
        };
        EscreverProjeto(arquivo, linhas + objetos);
        ASSERT_TRUE(editor::AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    }
    // An object of a test project: its page, name and every field.
    struct TObjetoDoProjeto {
        int Pagina;
        QString Nome;
        QStringList Campos;
    };
    // A 400 x 300 project of new pages holding the objects (listed page by
    // page; a page's line comes before its objects'), written into the
    // home's projects folder and opened as from the command line.
    void AbrirProjetoDePaginas(const QString& nome, const QList<TObjetoDoProjeto>& objetos) {
        QStringList linhas = {"Projeto do Vextrona",
                              "config=2|2|96|400|300|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
                              "fontes="};
        int pagina = -1;
        for (const TObjetoDoProjeto& objeto : objetos) {
            if (objeto.Pagina != pagina)
                linhas.append(ChaveDoObjeto(pagina = objeto.Pagina, "slide") + '=' +
                              editor::CamposDaPaginaNova);
            linhas.append(ChaveDoObjeto(objeto.Pagina, objeto.Nome) + '=' +
                          objeto.Campos.join(u'|'));
        }
        const QString arquivo = Pasta("Proyectos") + nome;
        EscreverProjeto(arquivo, linhas);
        ASSERT_TRUE(editor::AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    }
    static void EscreverProjeto(const QString& arquivo, const QStringList& linhas) {
        ASSERT_TRUE(ansi::writeTextFile(arquivo, linhas));
    }
    static QByteArray Conteudo(const QString& arquivo) {
        QFile file(arquivo);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void EscreverArquivo(const QString& arquivo, const QByteArray& bytes) {
        QFile file(arquivo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The answer the fake gives the file selector: the path chosen.
    void EscolherArquivo(const QString& arquivo) {
        caixas.answers.append({QDialog::Accepted, arquivo});
    }
    void Responder(int resultado) { caixas.answers.append({resultado, QString()}); }
    QStringList Titulos() const {
        QStringList titulos;
        for (const platform::ModalPrompt& pergunta : caixas.asked) titulos.append(pergunta.title);
        return titulos;
    }
    TEstrutPropPrj& Projeto() { return Modelo.Documento.PropriedadesDoProjeto; }

    testing_fakes::TemporaryHome casa;
    testing_fakes::FakeModalHost caixas;
    testing_fakes::FakeScreen tela{QSize(800, 600)};
    testing_fakes::FakePump bomba;
    testing_fakes::FakeSecretStore segredos;
    editor::TEstadoDoEditor estado;
    TRegrasDoPrograma regrasAnteriores;
};
