/*
 * Defines the constant tables the header declares: rank thresholds, ship templates for pirates,
 * police and merchants, and hunters, and the English and Russian names of goods, game states,
 * legal standing, lasers, shields and service items, with service prices and planet colours. An
 * English list and its Russian partner share indices, so an entry added to one needs its twin at
 * the same place. Element 0 of every list stays empty so that the game's numbers index it
 * directly.
 */
#include "state/catalogue.h"

namespace zv {

// MinFrags are 5 frags times 0, 1, 3, 6, 12 and 24.
const std::array<RankRow, 7> Ranks{{
    {"", 0, 0, ""},
    {"Harmless", 3, 0, "Беззащитный"},
    {"Poor", 3, 5, "Слабый"},
    {"Average", 4, 15, "Средний"},
    {"Competent", 4, 30, "Компетентный"},
    {"Dangerous", 5, 60, "Опасный"},
    {"Zarnel", 5, 120, "Зарнел"},
}};

// Name, Shield, Ecm, Level, Laser, Rockets, Royalty.
const std::array<ShipTemplate, 15> PirateTypes{{
    {},
    {"Manta", 5, true, 3, 1, 1, 300},
    {"Manta", 5, false, 2, 1, 0, 200},
    {"Manta", 5, true, 3, 1, 1, 300},
    {"Manta", 5, true, 5, 1, 2, 500},
    {"Stingray", 5, true, 4, 1, 2, 400},
    {"Stingray", 5, true, 4, 1, 4, 350},
    {"Stingray", 6, true, 5, 2, 4, 600},
    {"Harvestr", 5, true, 3, 1, 0, 300},
    {"Harvestr", 5, true, 1, 1, 0, 100},
    {"Barracuda", 6, true, 4, 2, 2, 400},
    {"Mining Scat", 6, true, 4, 3, 4, 600},
    {"Mining Scat", 5, true, 3, 3, 4, 500},
    {"Barracuda", 6, true, 4, 2, 2, 400},
    {"Manta", 6, true, 4, 2, 4, 50},
}};

// Rows 1..8 police, 9..12 merchants; 13..15 are drawn by no encounter.
const std::array<ShipTemplate, 16> ShipTypes{{
    {},
    {"Police", 6, true, 4, 3, 2, 0},
    {"Police", 6, true, 4, 3, 2, 0},
    {"Police", 6, true, 5, 3, 2, 0},
    {"Police", 6, true, 5, 3, 2, 0},
    {"Police", 6, true, 4, 3, 4, 0},
    {"Police", 6, true, 4, 3, 4, 0},
    {"Police", 6, true, 4, 3, 4, 0},
    {"Police", 6, true, 4, 3, 4, 0},
    {"Guppy", 6, true, 4, 1, 1, 200},
    {"Guppy", 6, true, 4, 1, 1, 300},
    {"Stingray", 6, true, 4, 2, 2, 200},
    {"Stingray", 6, true, 4, 2, 2, 300},
    {},
    {},
    {},
}};

// The hunter rows carry no royalty, and rows 3 and 4, the Mantas, fly without ECM (third field
// false), unlike both hunter Stingrays.
const std::array<ShipTemplate, 5> HunterTypes{{
    {},
    {"Hunter Stingray", 6, true, 4, 2, 2, 0},
    {"Hunter Stingray", 6, true, 5, 2, 2, 0},
    {"Hunter Manta", 6, false, 3, 3, 4, 0},
    {"Hunter Manta", 6, false, 5, 3, 2, 0},
}};

// Indexed by goods number, the same number the market's Prices rows and the holds' CargoType use.
// CargoValue counts goods 7..10 (Narcotics to Slaves) ten times. Law level 1 takes 7..10 off the
// market, and level 2 takes 9..10.
const std::array<Text, 11> GoodsName{
    "", "Mashinery", "Biosciences", "Minerals", "Radioactive Compounds", "Foodstuffs",
    "Luxuries", "Narcotics", "Weapons", "Biologicals", "Slaves",
};
const std::array<Text, 11> GoodsNameRus{
    "", "Механизмы", "Биотехнологии", "Минералы", "Радоактивные компоненты", "Пища",
    "Предметы роскоши", "Наркотики", "Оружие", "Биоматериалы", "Рабы",
};

// Indexed by the GameState value: 1 Dock, 2 Jump, 4 and 5 written Battle4 and Battle5, 7 Blocked,
// 9 In space; the popup state 111 lies outside this list.
const std::array<Text, 10> StateName{
    "", "Dock", "Jump", "Battle3", "Battle4", "Battle5", "Other", "Blocked", "Other", "In space",
};
const std::array<Text, 10> StateNameRus{
    "", "В доке", "Прыжок", "Бой 3", "Бой 4", "Бой 5", "Другое", "Блокировка", "Другое", "В космосе",
};

// The base ship's LegalStatus 0 reads index 1, "Clean".
const std::array<Text, 4> LegalName{"", "Clean", "Offender", "Fugitive"};
const std::array<Text, 4> LegalNameRus{"", "Чистый", "Преступник", "В розыске"};

// The outer index picks the language and the inner one the Laser level, so the base ship's Laser 1
// reads as the first name of either language.
const std::array<std::array<Text, 4>, 3> LaserNames{{
    {},
    {"", "Стандартные лазеры", "Улучшенные лазеры", "Военные лазеры"},
    {"", "Standart lasers", "Improved lasers", "Military laser"},
}};
const std::array<std::array<Text, 4>, 3> ShieldNames{{
    {},
    {"", "Стандартные щиты", "Улучшенные щиты", "Военные щиты"},
    {"", "Standart shields", "Improved shields", "Military shields"},
}};

// A price and its caption share an index: item 9, the jump drive repair, costs 1500, and item 16,
// the new transponder, costs 10000.
const std::array<int32_t, 18> SystemPrice{
    0, 500, 1000, 2000, 500, 1000, 1000, 1000, 1500, 1500, 1750, 4000, 5000, 7500, 5000, 10000, 10000, 5000,
};
const std::array<Text, 18> SystemItemName{
    "",
    "Rocket",
    "Fix ECM",
    "Ext. Cargo Bay",
    "Tracktor scoops",
    "Improved lasers (1/2)",
    "Ench. nav system",
    "Fuel cracking system",
    "Enhanced shields (7)",
    "Jump drive repair",
    "",
    "Energy cell",
    "Military lasers (2/3)",
    "Exploration drive",
    "Escape pod",
    "Military shields (9)",
    "New transponder",
    "Pay a fine",
};
const std::array<Text, 18> SystemItemNameRus{
    "",
    "Ракета",
    "Ремонт ЕСМ",
    "Расш. грузовой отсек",
    "Притягивающий луч",
    "Улучшенные лазеры (1/2)",
    "Навигационная система",
    "Система преобр. топлива",
    "Улучшенные щиты (7)",
    "Ремонт прыжкового двигателя",
    "",
    "Батарея",
    "Военные лазеры (2/3)",
    "Исследовательский двигатель",
    "Спасательная капсула",
    "Военные щиты (9)",
    "Транспондер",
    "Заплатить штраф",
};

// RGB is evaluated at compile time, so kind 3 is RGB(0, 128, 0) = 0x008000, with green in the
// middle byte.
const std::array<uint32_t, 4> PlanetColor{0, RGB(64, 64, 64), RGB(64, 0, 0), RGB(0, 128, 0)};

}  // namespace zv
