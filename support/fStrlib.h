#pragma once
// The system's small string toolbox: cutting, padding, trimming, list
// splitting and joining, number and colour-text reading, and the reversible
// text scrambler. Texts are QStrings holding the system's single-byte
// (Windows-1252) characters; positions are 1-based and 0 means "not found".
// A blank is the space character only.

#include <QString>
#include <QStringList>
#include <cstdint>

// Text cutting and padding
QString RepetirCaractere(int contagem, QChar caractere);
QString ExtrairEsquerda(const QString& texto, int n);
QString ExtrairDireita(const QString& texto, int n);
QString RemoverEspacosAEsquerda(const QString& texto);
QString RemoverEspacosADireita(const QString& texto);
QString RemoverEspacosDosLados(const QString& texto);
QString PreencherAEsquerda(const QString& texto, int largura, QChar preenchimento);
void AcrescentarCaractereFinal(QString& texto, const QString& caractere);
void RemoverCaractereFinal(QString& texto, const QString& caractere);
QString RemoverCaractere(const QString& texto, QChar caractere);
QString CapitalizarPalavras(const QString& texto);
QString ExtrairNomeDaUrl(const QString& texto);

// Searching and lists. A null list pointer stands for "no list".
int LocalizarTextoAPartirDe(const QString& sub, const QString& texto, int inicio);
int LocalizarItemQueContem(const QStringList* lista, const QString& texto);
void SepararTexto(const QString& texto, const QString& separador, QStringList& lista);
void JuntarLista(const QStringList* lista, const QString& separador, QString& resultado);

// Numbers and colours. The platform colour is laid out 0x00BBGGRR.
int32_t ConverterTextoEmInteiro(const QString& texto);
double ConverterTextoEmReal(const QString& texto);
int32_t ConverterHexadecimalEmInteiro(const QString& texto);
QString ConverterCorEmTexto(uint32_t cor);
uint32_t ConverterTextoEmCor(const QString& texto);
uint32_t ConverterTextoEmCorRGB(const QString& texto);
int LimitarValor(int valor, int minimo, int maximo);

// Scrambler: direcao 1 scrambles, 0 unscrambles; inverter 1 also reverses.
QString EmbaralharTexto(const QString& texto, int direcao, int inverter);
void EmbaralharLista(QStringList& lista, int direcao, int inverter);
