#include "shell/introduction.h"

#include <array>

#include "input/commands.h"
#include "input/screen_keys.h"

namespace rotolamento {
namespace {

struct IntroductionLine {
  int y;
  const char* text;
};

constexpr std::array<IntroductionLine, 28> kLines = {{
    {10, "      SINTESI DELL'ARGOMENTO TRATTATO"},
    {30, " Durante il moto di un disco su di una guida (moto in 2 dimensioni) esiste un"},
    {45, "  punto, il centro istantaneo di moto, che ha, istantaneamente, velocita' nulla."},
    {60, " La traiettoria descritta da tale punto e' una retta per l'osservatore fisso e"},
    {75, "  prende il nome di rigata fissa mentre e' una circonferenza per l'osservatore"},
    {90, "  solidale al disco e prende il nome di rigata mobile."},
    {113, "      IL PROGRAMMA"},
    {135, " richiede di impostare le velocita' del centro del disco e del punto di contatto"},
    {150, "  del disco con la guida."},
    {165, " Mentre si fa cio', viene mostarta la determinazione grafica del centro"},
    {180, "  istantaneo di moto."},
    {195, " Superata questa fase, si passa al moto del disco."},
    {210, " Qui, mentre il disco e' in movimento sulla guida, si vede come le due rigate"},
    {225, "  siano le traiettorie del centro istantaneo di moto."},
    {240, " La funzione SPRITE permette di passare da un sistema di riferimento all'altro."},
    {255, " Inoltre:"},
    {270, "  - e' possibile vedere il moto del disco sulla guida contemporaneamente"},
    {285, "  al moto della rigata mobile sulla fissa (graficamente inutile se la velicita'"},
    {300, "  del punto di contatto della ruota e' nulla);"},
    {315, "  - e' possibile scegliere punti qualunque del disco per vederne la traiettoria."},
    {336, "      NOTE TECNICHE"},
    {355, " Il programma e' stato realizzato su un 286 20 Mhz e non si configura automati-"},
    {370, "  camente alle prestazioni di macchine diverse."},
    {385, " Malgrado cio', la velocita' di esecuzione puo' essere regolata run-time in"},
    {400, "  due modi influendo:"},
    {415, "  - sullo spostamento del disco tra un fotogramma e l'altro (default=3 pixel)"},
    {430, "  - sul tempo di attesa tra un fotogramma e l'altro (default=0 decimi sec)."},
    {460, " premi un tasto per continuare..."},
}};

}  // namespace

void ShowIntroduction(App& app) {
  Graphics& g = app.gfx;
  g.ClearDevice();
  g.SetTextStyle(2, 0, 5);
  g.SetBkColor(kLightGrey);
  g.SetColor(kDarkGrey);
  for (const IntroductionLine& line : kLines) g.OutTextXY(0, line.y, line.text);
  app.con.OfferKeys(screen_keys::kIntroduction);
  ReadCommand(app, app.m.KeyExtended, app.m.KeyChar);
}

}  // namespace rotolamento
