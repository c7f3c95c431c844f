// German prose written for these tests, in UTF-8: eight short pieces on
// everyday things, with umlauts, sharp s, digits and punctuation as real
// text has them. Tests that need Windows-1252 convert it with
// GermanProseWindows1252().
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace prose {

// Eight raw string literals, so each line break inside a piece is a real '\n' and every piece
// spans several lines. The views point at the literals' static storage and stay valid for the
// whole run, and being constexpr they can be read at compile time. Valid indices are 0 to 7.
inline constexpr std::array<std::string_view, 8> GermanPiecesUtf8 = {
    R"(Am Samstagmorgen gehen wir früh auf den Markt am Rathausplatz. Die Händler
bauen schon um sechs Uhr ihre Stände auf, und wer zu spät kommt, findet keine
frischen Erdbeeren mehr. Meine Großmutter kauft immer bei derselben Bäuerin ein,
die seit über dreißig Jahren Kartoffeln, Zwiebeln und Kräuter aus ihrem Garten
verkauft. Sie kennt jeden Kunden beim Namen und weiß genau, wer lieber festkochende
und wer mehlige Kartoffeln möchte. Danach trinken wir im kleinen Café an der Ecke
einen Kaffee, und ich bekomme eine heiße Schokolade mit Sahne.)",
    R"(Brot zu backen ist einfacher, als viele Leute glauben. Man braucht Mehl, Wasser,
Salz und etwas Hefe oder einen Sauerteig, dazu vor allem Geduld. Der Teig muss
gründlich geknetet werden, damit er elastisch wird, und dann viele Stunden ruhen.
In dieser Zeit arbeiten die Hefen und die Bakterien, sie lockern den Teig und geben
ihm seinen Geschmack. Wenn der Ofen richtig heiß ist, schiebt man den Laib hinein
und gießt eine Tasse Wasser auf das Blech, damit eine schöne Kruste entsteht. Nach
ungefähr einer Stunde klingt das Brot hohl, wenn man auf den Boden klopft.)",
    R"(Der Fluss entspringt hoch in den Bergen, wo im Frühling der Schnee schmilzt und
viele kleine Bäche zusammenfließen. Zuerst ist er schmal und schnell, er springt
über Steine und gräbt sich tief in das Tal hinein. Weiter unten wird er breiter
und ruhiger, Schiffe fahren auf ihm, und an seinen Ufern liegen Dörfer, Wiesen und
Weinberge. In manchen Sommern führt er so wenig Wasser, dass die Frachtschiffe nur
halb beladen fahren dürfen. Im Herbst dagegen steigt er nach langen Regenfällen
oft über die Ufer, und die Keller der Häuser am Hafen laufen voll.)",
    R"(Früher schrieben die Menschen einander lange Briefe, die tagelang unterwegs waren.
Ein Postreiter brachte sie von Station zu Station, dort wechselte er das Pferd und
ritt weiter, bei Regen und bei Sturm. Später übernahm die Eisenbahn diese Arbeit, und
in den großen Bahnhöfen wurden die Säcke mit der Post in der Nacht sortiert. Heute
schreiben wir kurze Nachrichten, die in einer Sekunde um die ganze Welt gehen. Trotzdem
freut sich fast jeder, wenn im Briefkasten einmal eine Karte liegt, die jemand mit der
Hand geschrieben hat, mit einer Briefmarke und einem Gruß aus dem Urlaub.)",
    R"(Im Garten hinter dem Haus wachsen Tomaten, Bohnen, Salat und ein paar Sonnenblumen,
die im August größer sind als mein Vater. Jeden Abend muss jemand gießen, denn der
Boden ist sandig und trocknet schnell aus. Die Schnecken fressen gern den jungen
Salat, deshalb sammeln wir sie morgens ein und tragen sie auf die Wiese am Waldrand.
Im Herbst ernten wir die letzten Äpfel, kochen Apfelmus und legen die schönsten
Früchte in Kisten in den kühlen Keller. Dort halten sie sich bis weit in den Winter,
und an kalten Tagen riecht das ganze Treppenhaus nach Obst.)",
    R"(Der Zug nach Hamburg hatte heute wieder zwanzig Minuten Verspätung. Auf dem Bahnsteig
standen viele Reisende mit Koffern und Taschen, einige telefonierten, andere lasen
Zeitung oder schauten immer wieder auf die Anzeigetafel. Eine Durchsage erklärte, dass
eine Weiche gestört sei und die Techniker schon daran arbeiteten. Als der Zug endlich
einfuhr, drängten alle gleichzeitig zu den Türen, obwohl genug Platz für jeden war. Ich
fand einen Sitz am Fenster, packte mein Buch aus und sah zu, wie draußen die Felder,
die Wälder und die kleinen Städte vorüberzogen.)",
    R"(In unserer Schule beginnt der Unterricht um acht Uhr. In der ersten Stunde haben wir
Mathematik, und unsere Lehrerin erklärt, wie man Brüche addiert und kürzt. Danach kommt
Deutsch, wir lesen eine Geschichte über einen Jungen, der allein durch den Wald nach
Hause findet, und sprechen darüber, warum er keine Angst hatte. In der großen Pause
spielen die Kleinen Fangen auf dem Hof, die Älteren stehen in Gruppen zusammen und
erzählen sich, was sie am Wochenende erlebt haben. Am Nachmittag gibt es Sport, und
wenn es regnet, turnen wir in der Halle an den Ringen und am Barren.)",
    R"(Als das Gewitter kam, saßen wir gerade beim Abendessen auf der Terrasse. Zuerst wurde
der Himmel im Westen ganz dunkel, dann frischte der Wind auf und wirbelte Staub und
Blätter durch den Hof. Wir trugen schnell die Teller, die Gläser und die Kissen ins
Haus. Kaum waren wir drinnen, fielen die ersten schweren Tropfen, und bald prasselte
der Regen so laut auf das Dach, dass man sein eigenes Wort nicht mehr verstand. Blitz
und Donner folgten immer dichter aufeinander. Nach einer halben Stunde war alles
vorbei, die Luft roch frisch, und über den Feldern stand ein Regenbogen.)",
};

// The source is UTF-8; the program works on Windows-1252 bytes. Every
// non-ASCII letter above lies in U+00C0..U+00FF, a two-byte sequence starting
// with 0xC3 whose code is also its Windows-1252 byte.
inline std::string ToWindows1252(std::string_view utf8) {
    std::string out;
    // Walks the input byte by byte. ASCII bytes and any byte other than a 0xC3 lead are copied
    // unchanged, so the output holds one byte per character for text made only of ASCII and 0xC3
    // pairs.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // The bound check keeps a lone 0xC3 in the last position from reading past the view. Such
        // a byte fails the test and is copied as it stands.
        if (static_cast<unsigned char>(utf8[i]) == 0xC3 && i + 1 < utf8.size()) {
            // The ++i consumes the continuation byte, so the loop's own increment then moves past
            // the whole pair. The sum is computed in int, and continuation bytes 0x80..0xBF give
            // 0xC0..0xFF, which fits one byte. Worked examples: ü is C3 BC and becomes BC + 40 =
            // FC; ß is C3 9F and becomes DF; Ä is C3 84 and becomes C4.
            out += static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40);
        } else {
            out += utf8[i];
        }
    }
    // Each two-byte letter becomes one byte, so the result is shorter than the input by one byte
    // per converted letter.
    return out;
}

inline std::string GermanPieceWindows1252(std::size_t piece) {
    // at() throws std::out_of_range for a piece of 8 or more instead of reading past the array.
    // Each call converts the piece anew and returns its own string.
    return ToWindows1252(GermanPiecesUtf8.at(piece));
}

} // namespace prose
