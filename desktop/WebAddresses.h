// SPDX-License-Identifier: GPL-3.0-or-later
// The web sites and the mail address that the program's links and banners open, one
// constant each. A site is a bare host name: the link labels show it as their caption
// and build "http://host/" from it, the banners hand it to the desktop as it stands,
// and the picture generator writes it on the banner that opens it.
#pragma once

namespace web {

// IReference1: an amateur-radio site.
inline constexpr char AmateurRadioSite[] = "cqham.ru";
// IReference2: the site of the magazine "Радио" that the marquee names.
inline constexpr char MagazineSite[] = "radio.ru";
// Image2: an amateur-radio portal.
inline constexpr char AmateurRadioPortal[] = "radiokot.ru";
// Image3: a web search engine.
inline constexpr char SearchEngine[] = "yandex.ru";

// The About window's author line: the developers' mail address. The team has no
// mailbox of its own yet, so this is a reserved example domain until it has one.
inline constexpr char TeamMail[] = "quarelon@example.org";
// The About window's credits link: the reference whose colour-code tables the
// resistor and band pictures follow.
inline constexpr char CreditsSite[] = "radiolibrary.ru";

} // namespace web
