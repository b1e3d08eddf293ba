#pragma once
// How the action language computes values. Everything is text: a number is
// a text that reads as one, and every result becomes text again. Operators
// apply strictly from left to right, with no precedence; brackets group and
// name built-in function calls; conditions combine bracketed comparisons
// with && or ||.
//
// Positions in this interface are 0-based QString indexes, -1 for none.

#include <QString>

#include <cstdint>
#include <memory>

// Lines and expressions are trimmed of blanks and control characters
// (everything up to the space character), as script files may carry tabs.
QString AparaTexto(const QString& texto);
// Trims, then drops every blank outside double quotes.
QString CompactarTexto(const QString& texto);
// The decimal digits of a whole number, as QString::number writes them;
// scripts write one after nearly every operation.
QString TextoDoInteiro(int64_t numero);
int LocalizarCaractereForaDeAspas(QChar caractere, const QString& texto);
// The "(" outside quotes nearest to the left of the ")" at fechamento.
int LocalizarAberturaCorrespondente(const QString& texto, int fechamento);

// The system's floating conversion ("." is the decimal separator here).
bool ConverterTextoEmNumero(const QString& texto, double& numero);

// false when the expression cannot be evaluated: an unbalanced ")" or a
// failing function call. Undefined names give the empty text.
bool AvaliarExpressao(QStringView texto, QString& valor);
// A bracket-free expression; its operands that cannot be evaluated count
// as the empty text.
bool AvaliarExpressaoLinear(const QString& texto, QString& valor);
// false (and "") for a text that is no number, string, variable or
// existing vector element.
bool AvaliarOperando(const QString& operando, QString& valor);
// false when the operation produces no value (a text that is no number for
// + - * /, a division by zero).
bool AplicarOperador(const QString& esquerdo, const QString& direito, QChar operador,
                     QString& resultado);

// The six comparisons, looked for in this order: "==", "<>", ">=", "<=",
// ">", "<". Returns the index of the first that occurs anywhere in the
// text (quoted parts included), or -1.
int LocalizarOperadorDeComparacao(const QString& texto, int& posicao, int& comprimento);
// Numbers when both texts read as numbers, else the sums of their
// Windows-1252 character codes.
void CompararPelaSomaDosCaracteres(const QString& a, const QString& b, double& x, double& y);
bool CompararIgual(const QString& a, const QString& b);
bool CompararDiferente(const QString& a, const QString& b);
bool CompararMaior(const QString& a, const QString& b);
bool CompararMenor(const QString& a, const QString& b);
bool CompararMaiorOuIgual(const QString& a, const QString& b);
bool CompararMenorOuIgual(const QString& a, const QString& b);

struct TResultadoDaComparacao {
    bool Comparou = false;  // false: the text held no usable comparison
    bool Verdade = false;   // the comparison's outcome
    QString Valor;          // the text's value when no comparison was made
};
bool AvaliarComparacao(const QString& texto, TResultadoDaComparacao& resultado);

// The condition of If, ElseIf, While and Until, from its "(" on. false when
// it cannot be evaluated. A condition without any comparison is false;
// houveComparacao tells the two apart for the loops that need to.
bool AvaliarCondicao(const QString& texto, bool& verdade, bool* houveComparacao = nullptr);

// An expression read once from its text, for a line that runs many times
// (a loop's body): evaluating it gives what AvaliarExpressao gives on the
// same text at that moment. Only the reading of the text is kept (where its
// operators and operands stand, which operands are numbers or strings and
// which are names); values are still read and put back into it as text.
class TExpressaoPreparada {
public:
    TExpressaoPreparada() = default;  // no text: evaluates as the empty one
    explicit TExpressaoPreparada(QStringView texto);
    // Read from its text at every evaluation, as its brackets call
    // functions or join text (its evaluation may then have effects).
    bool PeloTexto() const;
    bool Avaliar(QString& valor) const;

    struct TLeitura;

private:
    std::shared_ptr<const TLeitura> leitura_;
};

// A condition read once from its text, in the same way: the usual one, a
// single comparison in its brackets, keeps its two sides and operator; any
// other is evaluated from its text each time.
class TCondicaoPreparada {
public:
    TCondicaoPreparada() = default;
    explicit TCondicaoPreparada(const QString& texto);
    bool Avaliar(bool& verdade, bool* houveComparacao = nullptr) const;

private:
    QString texto_;
    int operador_ = -1;  // in the order of LocalizarOperadorDeComparacao; -1: by the text
    TExpressaoPreparada esquerdo_, direito_;
};

// Part 0 the year, 1 the month, 2 the day of today's date; 0 otherwise.
int ObterParteDaDataAtual(int parte);
