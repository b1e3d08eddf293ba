#include "editor/mEdicao.h"

#include "core/mObjcampos.h"
#include "core/mObjstore.h"
#include "editor/mEstado.h"
#include "tests/common/leituraporvarredura.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <functional>

using namespace editor;

namespace {

const QString LinhaDaPagina = QStringLiteral("slide=") + CamposDaPaginaNova;

// An object line with the kind's default fields and the given place and,
// for kinds with a size, size.
QString Linha(int pagina, const QString& nome, QRect r = {10, 10, 50, 40}) {
    QStringList campos = PropriedadesPadraoDoTipo(ObterTipoDoObjeto(nome)).split(u'|');
    campos[1] = QString::number(r.x());
    campos[2] = QString::number(r.y());
    if (VerificarObjetoComTamanho(nome)) {
        campos[3] = QString::number(r.width());
        campos[4] = QString::number(r.height());
    }
    return ChaveDoObjeto(pagina, nome) + u'=' + campos.join(u'|');
}

class Edicao : public EditorDeTeste {
protected:
    // Pages of objects (names only, each with default fields) on a page
    // of 400 x 300.
    void Paginas(const QList<QStringList>& paginas) {
        Modelo.Documento.ListaDePaginas.clear();
        Modelo.Documento.ListaDePropriedades.clear();
        for (int p = 0; p < paginas.size(); ++p) {
            QString entrada = QStringLiteral("slide;");
            Modelo.Documento.ListaDePropriedades.append(ChaveDoObjeto(p, LinhaDaPagina));
            for (const QString& nome : paginas[p]) {
                entrada += nome + u';';
                Modelo.Documento.ListaDePropriedades.append(Linha(p, nome));
            }
            Modelo.Documento.ListaDePaginas.append(entrada);
        }
        Modelo.Vista.PaginaAtual = 0;
        Projeto().Largura = Modelo.Vista.LarguraDaPagina = 400;
        Projeto().Altura = Modelo.Vista.AlturaDaPagina = 300;
    }
    void Colocar(const QString& nome, QRect r) {
        const int i = LocalizarLinhaDoObjeto(nome);
        ASSERT_GE(i, 0) << nome.toStdString();
        Modelo.Documento.ListaDePropriedades.replace(i, Linha(Modelo.Vista.PaginaAtual, nome, r));
    }
    // Selects the names in order; the last one is current.
    void Selecionar(const QStringList& nomes) {
        estado.ListaDeObjetosSelecionados = nomes;
        estado.ListaDeRetangulosSelecionados.clear();
        for (const QString& nome : nomes) {
            const TRetangulo r = ObterRetanguloDoObjeto(nome);
            estado.ListaDeRetangulosSelecionados.append(
                QStringLiteral("%1;%2;%3;%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
        }
        Modelo.Vista.ObjetoSelecionado = nomes.isEmpty() ? QStringLiteral("slide") : nomes.last();
    }
    static QRect Campos(const QString& nome) {
        const auto o = LerObjeto(Modelo.Vista.PaginaAtual, nome);
        EXPECT_TRUE(o.has_value()) << nome.toStdString();
        return o ? QRect(o->Inteiro(1), o->Inteiro(2), o->Inteiro(3), o->Inteiro(4)) : QRect();
    }
    // The names of a page's lines, in table order.
    static QStringList NomesDasLinhas(int pagina) {
        QStringList nomes;
        const QString prefixo = ChaveDoObjeto(pagina, QString());
        for (const QString& linha : Modelo.Documento.ListaDePropriedades)
            if (linha.startsWith(prefixo)) nomes.append(linha.mid(6).section(u'=', 0, 0));
        return nomes;
    }
};

TEST_F(Edicao, ANewObjectTakesTheFirstFreeNameOfItsPageAndLiesOnTop) {
    Paginas({{"texto0001", "texto0003"}, {}, {}, {}, {"shape0001"}});
    const QString campos = PropriedadesPadraoDoTipo(TipoTexto);
    EXPECT_EQ(CriarNovoObjeto("texto", campos), "texto0002");
    EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;texto0001;texto0003;texto0002;");
    EXPECT_EQ(NomesDasLinhas(0), QStringList({"slide", "texto0001", "texto0003", "texto0002"}));
    EXPECT_EQ(LerObjeto(0, "texto0002")->Lista().join(u'|') + u'|', campos);
    EXPECT_EQ(CriarNovoObjeto("texto", campos), "texto0004");

    // Names are unique per page only; the new line stays among its page's.
    Modelo.Vista.PaginaAtual = 4;
    EXPECT_EQ(CriarNovoObjeto("texto", campos), "texto0001");
    EXPECT_EQ(NomesDasLinhas(4), QStringList({"slide", "shape0001", "texto0001"}));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades.last().left(16), "00004:texto0001=");
}

TEST_F(Edicao, DeletingTheSelectionIsUndoneAndRedoneByUndo) {
    Paginas({{"shape0001", "texto0001", "image0001"}});
    const QStringList paginas = Modelo.Documento.ListaDePaginas;
    const QStringList linhas = Modelo.Documento.ListaDePropriedades;
    Selecionar({"shape0001", "image0001"});
    EXPECT_TRUE(ExcluirObjetosSelecionados(estado));
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_TRUE(estado.ListaDeObjetosSelecionados.isEmpty());
    EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;texto0001;");
    EXPECT_EQ(NomesDasLinhas(0), QStringList({"slide", "texto0001"}));
    const QStringList excluidas = Modelo.Documento.ListaDePropriedades;

    DesfazerAlteracao(estado);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas, paginas);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, linhas);
    DesfazerAlteracao(estado);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, excluidas);
}

TEST_F(Edicao, OnlyAnObjectOfTheCurrentPageCanBeDeleted) {
    Paginas({{"shape0001"}, {"shape0002"}});
    Modelo.Documento.ListaDePaginas[0] += "texto0001;";  // named, but without a line
    const QStringList linhas = Modelo.Documento.ListaDePropriedades;
    for (const char* nome : {"slide", "shape0002", "texto0001", "link0001"}) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(ExcluirObjeto(estado, nome, TSnapshot::Guardar));
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades, linhas);
    }
    EXPECT_FALSE(estado.ProjetoModificado);
    EXPECT_TRUE(ExcluirObjeto(estado, "SHAPE0001", TSnapshot::NaoGuardar));
    EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;texto0001;");
    EXPECT_FALSE(estado.ProjetoModificado);
}

TEST_F(Edicao, RestackingMovesTheSelectionAndItsLinesWithinThePage) {
    struct Caso {
        QStringList selecao;
        TOrdemDosObjetos ordem;
        QStringList ordemEsperada;  // after "slide"
    };
    const QStringList inicial = {"shape0001", "shape0002", "shape0003"};
    const Caso casos[] = {
        {{"shape0001"}, TOrdemDosObjetos::ParaAFrente, {"shape0002", "shape0003", "shape0001"}},
        {{"shape0003"}, TOrdemDosObjetos::ParaOFundo, {"shape0003", "shape0001", "shape0002"}},
        {{"shape0002"}, TOrdemDosObjetos::UmPassoAFrente, {"shape0001", "shape0003", "shape0002"}},
        {{"shape0002"}, TOrdemDosObjetos::UmPassoAtras, {"shape0002", "shape0001", "shape0003"}},
        // At the ends a step changes nothing.
        {{"shape0003"}, TOrdemDosObjetos::UmPassoAFrente, inicial},
        {{"shape0001"}, TOrdemDosObjetos::UmPassoAtras, inicial},
        {{"shape0003"}, TOrdemDosObjetos::ParaAFrente, inicial},
        // The one selected last ends frontmost, or lowest.
        {{"shape0002", "shape0001"},
         TOrdemDosObjetos::ParaAFrente,
         {"shape0003", "shape0002", "shape0001"}},
        {{"shape0002", "shape0003"},
         TOrdemDosObjetos::ParaOFundo,
         {"shape0003", "shape0002", "shape0001"}},
        // The page never leaves the bottom.
        {{"slide"}, TOrdemDosObjetos::ParaAFrente, inicial},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.selecao.join(u',').toStdString() + " " + std::to_string(int(caso.ordem)));
        Paginas({inicial, {"shape0001"}});
        Selecionar(caso.selecao);
        EXPECT_TRUE(AlterarOrdemDosObjetos(estado, caso.ordem));
        const QStringList esperado = QStringList{"slide"} + caso.ordemEsperada;
        EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], esperado.join(u';') + u';');
        EXPECT_EQ(NomesDasLinhas(0), esperado);
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades.size(), 6);
        EXPECT_EQ(NomesDasLinhas(1), QStringList({"slide", "shape0001"}));
    }
    Selecionar({});
    EXPECT_FALSE(AlterarOrdemDosObjetos(estado, TOrdemDosObjetos::ParaAFrente));
}

TEST_F(Edicao, AligningUsesThePageOrTheCurrentObject) {
    struct Caso {
        TAlinhamento alinhamento;
        QPoint esperado;  // of the 50 x 20 shape first at 10, 10
    };
    // The reference, selected last, is 200 x 100 at 100, 50; the page is
    // 400 x 300.
    const Caso casos[] = {
        {TAlinhamento::CentroDaPagina, {175, 140}},
        {TAlinhamento::CentroHorizontal, {175, 10}},
        {TAlinhamento::CentroVertical, {10, 140}},
        {TAlinhamento::Esquerda, {100, 10}},
        {TAlinhamento::Direita, {250, 10}},
        {TAlinhamento::Topo, {10, 50}},
        {TAlinhamento::Base, {10, 130}},
        {TAlinhamento::Centro, {175, 90}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(int(caso.alinhamento));
        Paginas({{"shape0001", "shape0002"}});
        Colocar("shape0001", {10, 10, 50, 20});
        Colocar("shape0002", {100, 50, 200, 100});
        Selecionar({"shape0001", "shape0002"});
        EXPECT_TRUE(AlinharObjetosSelecionados(estado, caso.alinhamento, TSnapshot::Guardar));
        EXPECT_EQ(Campos("shape0001"), QRect(caso.esperado, QSize(50, 20)));
        EXPECT_EQ(estado.ListaDeRetangulosSelecionados[0], QStringLiteral("%1;%2;%3;%4")
                                                               .arg(caso.esperado.x())
                                                               .arg(caso.esperado.y())
                                                               .arg(caso.esperado.x() + 50)
                                                               .arg(caso.esperado.y() + 20));
        EXPECT_TRUE(estado.ProjetoModificado);
    }
}

TEST_F(Edicao, SameSizeTakesTheCurrentObjectsOrAloneThePages) {
    struct Caso {
        QStringList selecao;
        TIgualdade igualdade;
        QSize esperado;  // of shape0001, first 50 x 20
    };
    const Caso casos[] = {
        {{"texto0001", "shape0001", "shape0002"}, TIgualdade::Ambos, {200, 100}},
        {{"texto0001", "shape0001", "shape0002"}, TIgualdade::Largura, {200, 20}},
        {{"texto0001", "shape0001", "shape0002"}, TIgualdade::Altura, {50, 100}},
        {{"shape0001"}, TIgualdade::Ambos, {400, 300}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(int(caso.igualdade));
        Paginas({{"shape0001", "texto0001", "shape0002"}});
        Colocar("shape0001", {10, 10, 50, 20});
        Colocar("shape0002", {100, 50, 200, 100});
        Selecionar(caso.selecao);
        const QString texto =
            Modelo.Documento.ListaDePropriedades[LocalizarLinhaDoObjeto("texto0001")];
        EXPECT_TRUE(IgualarTamanhoDosObjetos(estado, caso.igualdade, TSnapshot::NaoGuardar));
        EXPECT_EQ(Campos("shape0001"), QRect(QPoint(10, 10), caso.esperado));
        // A text has no size of its own to change.
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades[LocalizarLinhaDoObjeto("texto0001")], texto);
        EXPECT_FALSE(estado.ProjetoModificado);
    }
}

TEST_F(Edicao, TheRectangleFollowsTheKind) {
    Paginas({{"shape0001", "label0001", "texto0001"}});
    Colocar("shape0001", {5, 6, 70, 80});
    Colocar("label0001", {30, 40, 0, 0});
    EXPECT_EQ(ObterRetanguloDoObjeto("shape0001"), (TRetangulo{5, 6, 75, 86}));
    EXPECT_EQ(ObterRetanguloDoObjeto("label0001"), (TRetangulo{30, 40, 50, 60}));
    EXPECT_EQ(ObterRetanguloDoObjeto("slide"), TRetangulo{});
    EXPECT_EQ(ObterRetanguloDoObjeto("image0009"), TRetangulo{});
    const TRetangulo texto = ObterRetanguloDoObjeto("texto0001");
    EXPECT_EQ(texto.Left, 10);
    EXPECT_GT(texto.Right, texto.Left);
    EXPECT_GT(texto.Bottom, texto.Top);
}

TEST_F(Edicao, InsertingAPageRenumbersTheLaterPagesLines) {
    Paginas({{"shape0001"}, {"texto0001"}, {"image0001"}});
    Modelo.Vista.PaginaAtual = 1;
    EXPECT_TRUE(InserirNovaPagina(estado, TSnapshot::Guardar));
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas,
              QStringList({"slide;shape0001;", "slide;", "slide;texto0001;", "slide;image0001;"}));
    QStringList chaves;
    for (const QString& linha : Modelo.Documento.ListaDePropriedades)
        chaves.append(linha.section(u'=', 0, 0));
    EXPECT_EQ(chaves, QStringList({"00000:slide", "00000:shape0001", "00001:slide", "00002:slide",
                                   "00002:texto0001", "00003:slide", "00003:image0001"}));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades[2], "00001:" + LinhaDaPagina);
    EXPECT_TRUE(estado.ProjetoModificado);

    EXPECT_TRUE(AdicionarNovaPagina(estado, TSnapshot::NaoGuardar));
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 4);
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.last(), "slide;");
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades.last(), "00004:" + LinhaDaPagina);
}

// Reads by page and name keep finding what a scan of the table finds after
// every edit, undo included (the lines themselves are checked above).
TEST_F(Edicao, ReadsFindWhatAScanFindsAfterEveryEdit) {
    struct Case {
        const char* edicao;
        std::function<void(TEstadoDoEditor&)> editar;
    } cases[] = {
        {"a new object", [](TEstadoDoEditor&) { (void)CriarNovoObjeto("texto", "novo|"); }},
        {"a new object on the second page",
         [](TEstadoDoEditor&) {
             Modelo.Vista.PaginaAtual = 1;
             (void)CriarNovoObjeto("shape", "novo|");
         }},
        {"a deleted object",
         [](TEstadoDoEditor& e) { (void)ExcluirObjeto(e, "texto0001", TSnapshot::Guardar); }},
        {"a deletion undone",
         [](TEstadoDoEditor& e) {
             (void)ExcluirObjeto(e, "shape0001", TSnapshot::Guardar);
             DesfazerAlteracao(e);
         }},
        {"an object brought to the front",
         [](TEstadoDoEditor& e) {
             e.ListaDeObjetosSelecionados = {"texto0001"};
             (void)AlterarOrdemDosObjetos(e, TOrdemDosObjetos::ParaAFrente);
         }},
        {"an object sent to the back",
         [](TEstadoDoEditor& e) {
             e.ListaDeObjetosSelecionados = {"image0001"};
             (void)AlterarOrdemDosObjetos(e, TOrdemDosObjetos::ParaOFundo);
         }},
        {"objects aligned",
         [](TEstadoDoEditor& e) {
             e.ListaDeObjetosSelecionados = {"texto0001", "shape0001"};
             Modelo.Vista.ObjetoSelecionado = "shape0001";
             (void)AlinharObjetosSelecionados(e, TAlinhamento::Esquerda, TSnapshot::Guardar);
         }},
        {"a page inserted before the second",
         [](TEstadoDoEditor& e) {
             Modelo.Vista.PaginaAtual = 1;
             (void)InserirNovaPagina(e, TSnapshot::Guardar);
         }},
        {"a page inserted and undone",
         [](TEstadoDoEditor& e) {
             (void)InserirNovaPagina(e, TSnapshot::Guardar);
             DesfazerAlteracao(e);
         }},
        {"a page added",
         [](TEstadoDoEditor& e) { (void)AdicionarNovaPagina(e, TSnapshot::Guardar); }},
    };
    for (const Case& c : cases) {
        Paginas({{"texto0001", "shape0001", "image0001"}, {"texto0001"}, {"shape0001"}});
        c.editar(estado);
        testing_leitura::EsperarLeiturasComoAVarredura(c.edicao);
    }
}

// Every key numbers its page with five digits, so a page past 99999 would
// be read back as some other page.
TEST_F(Edicao, APageBeyondTheLastNumberIsRefused) {
    Paginas({{}});
    Modelo.Documento.ListaDePaginas = QStringList(QuantidadeMaximaDePaginas, "slide;");
    const QStringList linhas = Modelo.Documento.ListaDePropriedades;
    for (auto inserir : {InserirNovaPagina, AdicionarNovaPagina}) {
        caixas.asked.clear();
        EXPECT_FALSE(inserir(estado, TSnapshot::Guardar));
        EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), QuantidadeMaximaDePaginas);
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades, linhas);
        EXPECT_EQ(Titulos(), QStringList{"Error"});
        EXPECT_FALSE(estado.ProjetoModificado);
    }
    Modelo.Documento.ListaDePaginas.removeLast();
    EXPECT_TRUE(AdicionarNovaPagina(estado, TSnapshot::Guardar));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades.last().left(12), "99999:slide=");
}

}  // namespace
