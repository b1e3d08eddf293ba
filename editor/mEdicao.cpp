#include "editor/mEdicao.h"

#include "core/mObjstore.h"
#include "core/presentation/mObjativo.h"
#include "editor/mSelecao.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "support/fMsgdlg.h"

#include <algorithm>

namespace editor {

namespace {

constexpr int DigitosDaPagina = 5;

QStringList& Paginas() { return Modelo.Documento.ListaDePaginas; }
TTabelaDeObjetos& Linhas() { return Modelo.Documento.ListaDePropriedades; }

QStringList NomesDaPagina(int pagina) {
    return Paginas().value(pagina).split(u';', Qt::SkipEmptyParts);
}

void GravarNomesDaPagina(int pagina, const QStringList& nomes) {
    QString entrada;
    for (const QString& nome : nomes) entrada += nome + u';';
    Paginas()[pagina] = entrada;
}

qsizetype PosicaoDoNome(const QStringList& nomes, const QString& nome) {
    for (qsizetype i = 0; i < nomes.size(); ++i)
        if (nomes[i].compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString LinhaDoObjeto(int pagina, const QString& nome, const QString& campos) {
    return ChaveDoObjeto(pagina, nome) + u'=' + campos;
}

int Largura(const TRetangulo& r) { return r.Right - r.Left; }
int Altura(const TRetangulo& r) { return r.Bottom - r.Top; }

// Writes a new place, and for kinds with a size a new size, into the
// object's fields and its entry of the selection.
void MudarObjetoSelecionado(TEstadoDoEditor& estado, int indice, const TRetangulo& r) {
    const QString& nome = estado.ListaDeObjetosSelecionados[indice];
    std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!campos) return;
    campos->Definir(1, QString::number(r.Left));
    campos->Definir(2, QString::number(r.Top));
    if (VerificarObjetoComTamanho(nome)) {
        campos->Definir(3, QString::number(Largura(r)));
        campos->Definir(4, QString::number(Altura(r)));
    }
    (void)GravarObjeto(Modelo.Vista.PaginaAtual, nome, *campos);
    if (indice < estado.ListaDeRetangulosSelecionados.size())
        DefinirRetanguloSelecionado(estado, indice, r);
}

// The page's lines are put in the order of its names, where the first of
// them stood; a line whose name the entry lacks keeps its place after them.
void OrdenarLinhasDaPagina(int pagina, const QStringList& nomes) {
    const QString prefixo = ChaveDoObjeto(pagina, QString());
    const TTabelaDeObjetos& linhas = Linhas();
    qsizetype primeira = -1;
    QStringList daPagina;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].startsWith(prefixo)) continue;
        if (primeira < 0) primeira = i;
        daPagina.append(linhas[i]);
    }
    if (primeira < 0) return;
    QStringList bloco;
    for (const QString& nome : nomes) {
        const QString inicio = prefixo + nome + u'=';
        for (qsizetype i = 0; i < daPagina.size(); ++i) {
            if (!daPagina[i].startsWith(inicio, Qt::CaseInsensitive)) continue;
            bloco.append(daPagina.takeAt(i));
            break;
        }
    }
    bloco += daPagina;
    QStringList ordenadas;
    ordenadas.reserve(linhas.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i == primeira) ordenadas += bloco;
        if (!linhas[i].startsWith(prefixo)) ordenadas.append(linhas[i]);
    }
    Linhas() = std::move(ordenadas);
}

// The key of a line with its page number one higher.
QString NaPaginaSeguinte(const QString& linha) {
    bool numero = false;
    const int pagina = linha.left(DigitosDaPagina).toInt(&numero);
    if (!numero) return linha;
    return ChaveDoObjeto(pagina + 1, QString()) + linha.mid(DigitosDaPagina + 1);
}

bool CabeMaisUmaPagina() {
    if (Paginas().size() < QuantidadeMaximaDePaginas) return true;
    ExibirMensagem(QStringLiteral("Error"),
                   QStringLiteral("El número máximo de páginas (%1) fue alcanzado.")
                       .arg(QuantidadeMaximaDePaginas),
                   TTipoDeMensagem::Erro);
    return false;
}

void RegistrarSePedido(TEstadoDoEditor& estado, TSnapshot snapshot) {
    if (snapshot == TSnapshot::Guardar) RegistrarAlteracao(estado);
}

}  // namespace

TRetangulo ObterRetanguloDoObjeto(const QString& nome) {
    const TRetangulo r = LimitesDoObjeto(nome);
    return r == TRetangulo{-1, -1, -1, -1} ? TRetangulo{} : r;
}

QString ObterNomeLivreDeObjeto(const QString& tipo) {
    for (int contador = 1; contador <= QuantidadeMaximaDeObjetosDoTipo; ++contador) {
        const QString nome = tipo + QStringLiteral("%1").arg(contador, 4, 10, QLatin1Char('0'));
        if (!VerificarObjetoNaPagina(Modelo.Vista.PaginaAtual, nome)) return nome;
    }
    return QString();
}

QString CriarNovoObjeto(const QString& tipo, const QString& campos) {
    const int pagina = Modelo.Vista.PaginaAtual;
    if (pagina < 0 || pagina >= Paginas().size()) return QString();
    if (EhAPagina(tipo)) {
        Linhas().append(LinhaDoObjeto(pagina, NomeDaPagina, campos));
        Paginas()[pagina] = NomeDaPagina + u';';
        return QString();
    }
    const QString nome = ObterNomeLivreDeObjeto(tipo);
    if (nome.isEmpty()) return nome;
    // Right after the topmost object's line, so the page's lines stay in
    // drawing order.
    const QStringList nomes = NomesDaPagina(pagina);
    const int acima = nomes.isEmpty() ? -1 : LocalizarLinhaDoObjeto(nomes.last());
    Linhas().insert(acima < 0 ? Linhas().size() : acima + 1, LinhaDoObjeto(pagina, nome, campos));
    GravarNomesDaPagina(pagina, nomes + QStringList{nome});
    return nome;
}

bool ExcluirObjeto(TEstadoDoEditor& estado, const QString& nome, TSnapshot snapshot) {
    const int pagina = Modelo.Vista.PaginaAtual;
    if (EhAPagina(nome)) return false;
    QStringList nomes = NomesDaPagina(pagina);
    const qsizetype posicao = PosicaoDoNome(nomes, nome);
    const int linha = LocalizarLinhaDoObjeto(nome);
    if (posicao < 0 || linha < 0) return false;
    RegistrarSePedido(estado, snapshot);
    nomes.removeAt(posicao);
    GravarNomesDaPagina(pagina, nomes);
    Linhas().removeAt(linha);
    return true;
}

bool ExcluirObjetosSelecionados(TEstadoDoEditor& estado) {
    RegistrarAlteracao(estado);
    platform::BusyCursor ampulheta;
    bool resultado = true;
    for (const QString& nome : QStringList(estado.ListaDeObjetosSelecionados))
        resultado = ExcluirObjeto(estado, nome, TSnapshot::NaoGuardar);
    estado.ListaDeObjetosSelecionados.clear();
    estado.ListaDeRetangulosSelecionados.clear();
    return resultado;
}

bool AlterarOrdemDosObjetos(TEstadoDoEditor& estado, TOrdemDosObjetos ordem) {
    if (estado.ListaDeObjetosSelecionados.isEmpty()) return false;
    RegistrarAlteracao(estado);
    platform::BusyCursor ampulheta;
    const int pagina = Modelo.Vista.PaginaAtual;
    QStringList nomes = NomesDaPagina(pagina);
    for (const QString& nome : estado.ListaDeObjetosSelecionados) {
        if (nome.isEmpty() || EhAPagina(nome)) continue;
        const qsizetype d = PosicaoDoNome(nomes, nome);
        if (d < 0) continue;
        switch (ordem) {
            case TOrdemDosObjetos::ParaOFundo:
                nomes.move(d, std::min<qsizetype>(1, nomes.size() - 1));
                break;
            case TOrdemDosObjetos::ParaAFrente:
                nomes.move(d, nomes.size() - 1);
                break;
            case TOrdemDosObjetos::UmPassoAtras:
                if (d > 1) nomes.swapItemsAt(d, d - 1);
                break;
            case TOrdemDosObjetos::UmPassoAFrente:
                if (d < nomes.size() - 1) nomes.swapItemsAt(d, d + 1);
                break;
        }
    }
    GravarNomesDaPagina(pagina, nomes);
    OrdenarLinhasDaPagina(pagina, nomes);
    return true;
}

bool AlinharObjetosSelecionados(TEstadoDoEditor& estado, TAlinhamento alinhamento,
                                TSnapshot snapshot) {
    RegistrarSePedido(estado, snapshot);
    const TRetangulo ref = ObterRetanguloDoObjeto(Modelo.Vista.ObjetoSelecionado);
    const int L = ref.Left, T = ref.Top, W = Largura(ref), H = Altura(ref);
    const int larguraDaPagina = Modelo.Vista.LarguraDaPagina;
    const int alturaDaPagina = Modelo.Vista.AlturaDaPagina;
    for (int i = 0; i < estado.ListaDeObjetosSelecionados.size(); ++i) {
        const QString& nome = estado.ListaDeObjetosSelecionados[i];
        if (EhAPagina(nome)) continue;
        const TRetangulo proprio = ObterRetanguloDoObjeto(nome);
        const int w = Largura(proprio), h = Altura(proprio);
        const int centroX = larguraDaPagina / 2 - w / 2, centroY = alturaDaPagina / 2 - h / 2;
        int x = proprio.Left, y = proprio.Top;
        switch (alinhamento) {
            case TAlinhamento::CentroDaPagina:
                x = centroX;
                y = centroY;
                break;
            case TAlinhamento::CentroHorizontal:
                x = centroX;
                break;
            case TAlinhamento::CentroVertical:
                y = centroY;
                break;
            case TAlinhamento::Esquerda:
                x = L;
                break;
            case TAlinhamento::Direita:
                x = L + W - w;
                break;
            case TAlinhamento::Topo:
                y = T;
                break;
            case TAlinhamento::Base:
                y = T + H - h;
                break;
            case TAlinhamento::Centro:
                x = L + (W - w) / 2;
                y = T + (H - h) / 2;
                break;
        }
        MudarObjetoSelecionado(estado, i, {x, y, x + w, y + h});
    }
    return true;
}

bool IgualarTamanhoDosObjetos(TEstadoDoEditor& estado, TIgualdade igualdade, TSnapshot snapshot) {
    RegistrarSePedido(estado, snapshot);
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    int W = projeto.Largura, H = projeto.Altura;
    if (estado.ListaDeObjetosSelecionados.size() >= 2) {
        const TRetangulo ref = ObterRetanguloDoObjeto(Modelo.Vista.ObjetoSelecionado);
        W = Largura(ref);
        H = Altura(ref);
    }
    for (int i = 0; i < estado.ListaDeObjetosSelecionados.size(); ++i) {
        const QString& nome = estado.ListaDeObjetosSelecionados[i];
        if (EhAPagina(nome) || !VerificarObjetoComTamanho(nome)) continue;
        const TRetangulo r = ObterRetanguloDoObjeto(nome);
        const int w = igualdade == TIgualdade::Altura ? Largura(r) : W;
        const int h = igualdade == TIgualdade::Largura ? Altura(r) : H;
        MudarObjetoSelecionado(estado, i, {r.Left, r.Top, r.Left + w, r.Top + h});
    }
    return true;
}

bool InserirNovaPagina(TEstadoDoEditor& estado, TSnapshot snapshot) {
    if (!CabeMaisUmaPagina()) return false;
    RegistrarSePedido(estado, snapshot);
    const int pagina = std::clamp<int>(Modelo.Vista.PaginaAtual, 0, int(Paginas().size()));
    const int linhaDaPagina = LocalizarLinhaDoObjeto(NomeDaPagina);
    const qsizetype inserida = linhaDaPagina < 0 ? Linhas().size() : linhaDaPagina;
    Linhas().insert(inserida,
                    LinhaDoObjeto(pagina, NomeDaPagina, QLatin1String(CamposDaPaginaNova)));
    Paginas().insert(pagina, NomeDaPagina + u';');
    for (qsizetype i = inserida + 1; i < Linhas().size(); ++i) {
        platform::processMessages();
        Linhas().replace(i, NaPaginaSeguinte(Linhas()[i]));
    }
    return true;
}

bool AdicionarNovaPagina(TEstadoDoEditor& estado, TSnapshot snapshot) {
    if (!CabeMaisUmaPagina()) return false;
    RegistrarSePedido(estado, snapshot);
    Paginas().append(NomeDaPagina + u';');
    Modelo.Vista.PaginaAtual = int(Paginas().size()) - 1;
    Linhas().append(
        LinhaDoObjeto(Modelo.Vista.PaginaAtual, NomeDaPagina, QLatin1String(CamposDaPaginaNova)));
    return true;
}

}  // namespace editor
