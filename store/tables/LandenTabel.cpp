#include "store/tables/LandenTabel.h"

// Names and codes: ISO 3166-1 with its Dutch names as the iso-codes project
// publishes them.
const std::array<TLand, LandenAantal> LandenTabel = {{
    {"Afghanistan", "AFG", "AF", "004"},
    {"Ålandseilanden", "ALA", "AX", "248"},
    {"Albanië", "ALB", "AL", "008"},
    {"Algerije", "DZA", "DZ", "012"},
    {"Amerikaans-Samoa", "ASM", "AS", "016"},
    {"Andorra", "AND", "AD", "020"},
    {"Angola", "AGO", "AO", "024"},
    {"Anguilla", "AIA", "AI", "660"},
    {"Antarctica", "ATA", "AQ", "010"},
    {"Antigua en Barbuda", "ATG", "AG", "028"},
    {"Argentinië", "ARG", "AR", "032"},
    {"Armenië", "ARM", "AM", "051"},
    {"Aruba", "ABW", "AW", "533"},
    {"Australië", "AUS", "AU", "036"},
    {"Azerbeidzjan", "AZE", "AZ", "031"},
    {"Bahama's", "BHS", "BS", "044"},
    {"Bahrein", "BHR", "BH", "048"},
    {"Bangladesh", "BGD", "BD", "050"},
    {"Barbados", "BRB", "BB", "052"},
    {"België", "BEL", "BE", "056"},
    {"Belize", "BLZ", "BZ", "084"},
    {"Benin", "BEN", "BJ", "204"},
    {"Bermuda", "BMU", "BM", "060"},
    {"Bhutan", "BTN", "BT", "064"},
    {"Bolivia, Multinationale Staat", "BOL", "BO", "068"},
    {"Bonaire, Sint Eustatius en Saba", "BES", "BQ", "535"},
    {"Bosnië en Herzegovina", "BIH", "BA", "070"},
    {"Botswana", "BWA", "BW", "072"},
    {"Bouveteiland", "BVT", "BV", "074"},
    {"Brazilië", "BRA", "BR", "076"},
    {"Brits Indische Oceaanterritorium", "IOT", "IO", "086"},
    {"Brunei", "BRN", "BN", "096"},
    {"Bulgarije", "BGR", "BG", "100"},
    {"Burkina Faso", "BFA", "BF", "854"},
    {"Burundi", "BDI", "BI", "108"},
    {"Cambodja", "KHM", "KH", "116"},
    {"Canada", "CAN", "CA", "124"},
    {"Centraal-Afrikaanse Republiek", "CAF", "CF", "140"},
    {"Chili", "CHL", "CL", "152"},
    {"China", "CHN", "CN", "156"},
    {"Christmaseiland", "CXR", "CX", "162"},
    {"Cocoseilanden (Keelingeilanden)", "CCK", "CC", "166"},
    {"Colombia", "COL", "CO", "170"},
    {"Comoren", "COM", "KM", "174"},
    {"Congo", "COG", "CG", "178"},
    {"Congo, Democratische Republiek", "COD", "CD", "180"},
    {"Cookeilanden", "COK", "CK", "184"},
    {"Costa Rica", "CRI", "CR", "188"},
    {"Cuba", "CUB", "CU", "192"},
    {"Curaçao", "CUW", "CW", "531"},
    {"Cyprus", "CYP", "CY", "196"},
    {"Denemarken", "DNK", "DK", "208"},
    {"Djibouti", "DJI", "DJ", "262"},
    {"Dominica", "DMA", "DM", "212"},
    {"Dominicaanse Republiek", "DOM", "DO", "214"},
    {"Duitsland", "DEU", "DE", "276"},
    {"Ecuador", "ECU", "EC", "218"},
    {"Egypte", "EGY", "EG", "818"},
    {"Eiland Man", "IMN", "IM", "833"},
    {"El Salvador", "SLV", "SV", "222"},
    {"Equatoriaal-Guinea", "GNQ", "GQ", "226"},
    {"Eritrea", "ERI", "ER", "232"},
    {"Estland", "EST", "EE", "233"},
    {"Eswatini", "SWZ", "SZ", "748"},
    {"Ethiopië", "ETH", "ET", "231"},
    {"Faeröer", "FRO", "FO", "234"},
    {"Falklandeilanden (Malvinas)", "FLK", "FK", "238"},
    {"Fiji", "FJI", "FJ", "242"},
    {"Filipijnen", "PHL", "PH", "608"},
    {"Finland", "FIN", "FI", "246"},
    {"Frankrijk", "FRA", "FR", "250"},
    {"Frans-Guyana", "GUF", "GF", "254"},
    {"Frans-Polynesië", "PYF", "PF", "258"},
    {"Franse Zuidelijke Gebieden", "ATF", "TF", "260"},
    {"Gabon", "GAB", "GA", "266"},
    {"Gambia", "GMB", "GM", "270"},
    {"Georgia", "GEO", "GE", "268"},
    {"Ghana", "GHA", "GH", "288"},
    {"Gibraltar", "GIB", "GI", "292"},
    {"Grenada", "GRD", "GD", "308"},
    {"Griekenland", "GRC", "GR", "300"},
    {"Groenland", "GRL", "GL", "304"},
    {"Guadeloupe", "GLP", "GP", "312"},
    {"Guam", "GUM", "GU", "316"},
    {"Guatemala", "GTM", "GT", "320"},
    {"Guernsey", "GGY", "GG", "831"},
    {"Guinee", "GIN", "GN", "324"},
    {"Guinee-Bissau", "GNB", "GW", "624"},
    {"Guyana", "GUY", "GY", "328"},
    {"Haïti", "HTI", "HT", "332"},
    {"Heardeiland en McDonaldeilanden", "HMD", "HM", "334"},
    {"Honduras", "HND", "HN", "340"},
    {"Hongarije", "HUN", "HU", "348"},
    {"Hongkong", "HKG", "HK", "344"},
    {"Ierland", "IRL", "IE", "372"},
    {"IJsland", "ISL", "IS", "352"},
    {"India", "IND", "IN", "356"},
    {"Indonesië", "IDN", "ID", "360"},
    {"Irak", "IRQ", "IQ", "368"},
    {"Iran", "IRN", "IR", "364"},
    {"Israël", "ISR", "IL", "376"},
    {"Italië", "ITA", "IT", "380"},
    {"Ivoorkust", "CIV", "CI", "384"},
    {"Jamaica", "JAM", "JM", "388"},
    {"Japan", "JPN", "JP", "392"},
    {"Jemen", "YEM", "YE", "887"},
    {"Jersey", "JEY", "JE", "832"},
    {"Jordanië", "JOR", "JO", "400"},
    {"Kaaimaneilanden", "CYM", "KY", "136"},
    {"Kaapverdië", "CPV", "CV", "132"},
    {"Kameroen", "CMR", "CM", "120"},
    {"Kazachstan", "KAZ", "KZ", "398"},
    {"Kenia", "KEN", "KE", "404"},
    {"Kirgizië", "KGZ", "KG", "417"},
    {"Kiribati", "KIR", "KI", "296"},
    {"Kleine afgelegen eilanden van de Verenigde Staten", "UMI", "UM", "581"},
    {"Koeweit", "KWT", "KW", "414"},
    {"Korea, Democratische Volksrepubliek", "PRK", "KP", "408"},
    {"Korea, Republiek", "KOR", "KR", "410"},
    {"Kroatië", "HRV", "HR", "191"},
    {"Laos Democratische Volksrepubliek", "LAO", "LA", "418"},
    {"Lesotho", "LSO", "LS", "426"},
    {"Letland", "LVA", "LV", "428"},
    {"Libanon", "LBN", "LB", "422"},
    {"Liberia", "LBR", "LR", "430"},
    {"Libië", "LBY", "LY", "434"},
    {"Liechtenstein", "LIE", "LI", "438"},
    {"Litouwen", "LTU", "LT", "440"},
    {"Luxemburg", "LUX", "LU", "442"},
    {"Maagdeneilanden, Amerikaanse", "VIR", "VI", "850"},
    {"Maagdeneilanden, Britse", "VGB", "VG", "092"},
    {"Macau", "MAC", "MO", "446"},
    {"Madagaskar", "MDG", "MG", "450"},
    {"Malawi", "MWI", "MW", "454"},
    {"Maldiven", "MDV", "MV", "462"},
    {"Maleisië", "MYS", "MY", "458"},
    {"Mali", "MLI", "ML", "466"},
    {"Malta", "MLT", "MT", "470"},
    {"Marokko", "MAR", "MA", "504"},
    {"Marshalleilanden", "MHL", "MH", "584"},
    {"Martinique", "MTQ", "MQ", "474"},
    {"Mauritanië", "MRT", "MR", "478"},
    {"Mauritius", "MUS", "MU", "480"},
    {"Mayotte", "MYT", "YT", "175"},
    {"Mexico", "MEX", "MX", "484"},
    {"Micronesia", "FSM", "FM", "583"},
    {"Moldavië, Republiek", "MDA", "MD", "498"},
    {"Monaco", "MCO", "MC", "492"},
    {"Mongolië", "MNG", "MN", "496"},
    {"Montenegro", "MNE", "ME", "499"},
    {"Montserrat", "MSR", "MS", "500"},
    {"Mozambique", "MOZ", "MZ", "508"},
    {"Myanmar", "MMR", "MM", "104"},
    {"Namibië", "NAM", "NA", "516"},
    {"Nauru", "NRU", "NR", "520"},
    {"Nederland", "NLD", "NL", "528"},
    {"Nepal", "NPL", "NP", "524"},
    {"Nicaragua", "NIC", "NI", "558"},
    {"Nieuw-Caledonië", "NCL", "NC", "540"},
    {"Nieuw-Zeeland", "NZL", "NZ", "554"},
    {"Niger", "NER", "NE", "562"},
    {"Nigeria", "NGA", "NG", "566"},
    {"Niue", "NIU", "NU", "570"},
    {"Noord-Macedonië", "MKD", "MK", "807"},
    {"Noordelijke Marianen", "MNP", "MP", "580"},
    {"Noorwegen", "NOR", "NO", "578"},
    {"Norfolk", "NFK", "NF", "574"},
    {"Oeganda", "UGA", "UG", "800"},
    {"Oekraïne", "UKR", "UA", "804"},
    {"Oezbekistan", "UZB", "UZ", "860"},
    {"Oman", "OMN", "OM", "512"},
    {"Oost-Timor", "TLS", "TL", "626"},
    {"Oostenrijk", "AUT", "AT", "040"},
    {"Pakistan", "PAK", "PK", "586"},
    {"Palau", "PLW", "PW", "585"},
    {"Palestina, Staat", "PSE", "PS", "275"},
    {"Panama", "PAN", "PA", "591"},
    {"Papoea-Nieuw-Guinea", "PNG", "PG", "598"},
    {"Paraguay", "PRY", "PY", "600"},
    {"Peru", "PER", "PE", "604"},
    {"Pitcairneilanden", "PCN", "PN", "612"},
    {"Polen", "POL", "PL", "616"},
    {"Portugal", "PRT", "PT", "620"},
    {"Puerto Rico", "PRI", "PR", "630"},
    {"Qatar", "QAT", "QA", "634"},
    {"Réunion", "REU", "RE", "638"},
    {"Roemenië", "ROU", "RO", "642"},
    {"Rusland", "RUS", "RU", "643"},
    {"Rwanda", "RWA", "RW", "646"},
    {"Saint Kitts en Nevis", "KNA", "KN", "659"},
    {"Saint Lucia", "LCA", "LC", "662"},
    {"Saint Vincent en de Grenadines", "VCT", "VC", "670"},
    {"Saint-Barthélemy", "BLM", "BL", "652"},
    {"Saint-Pierre en Miquelon", "SPM", "PM", "666"},
    {"Salomonseilanden", "SLB", "SB", "090"},
    {"Samoa", "WSM", "WS", "882"},
    {"San Marino", "SMR", "SM", "674"},
    {"Sao Tomé en Principe", "STP", "ST", "678"},
    {"Saoedi-Arabië", "SAU", "SA", "682"},
    {"Senegal", "SEN", "SN", "686"},
    {"Servië", "SRB", "RS", "688"},
    {"Seychellen", "SYC", "SC", "690"},
    {"Sierra Leone", "SLE", "SL", "694"},
    {"Singapore", "SGP", "SG", "702"},
    {"Sint Maarten (Nederlands deel)", "SXM", "SX", "534"},
    {"Sint-Helena, Ascension en Tristan da Cunha", "SHN", "SH", "654"},
    {"Sint-Maarten (Frans deel)", "MAF", "MF", "663"},
    {"Slovenië", "SVN", "SI", "705"},
    {"Slowakije", "SVK", "SK", "703"},
    {"Soedan", "SDN", "SD", "729"},
    {"Somalië", "SOM", "SO", "706"},
    {"Spanje", "ESP", "ES", "724"},
    {"Spitsbergen en Jan Mayen", "SJM", "SJ", "744"},
    {"Sri Lanka", "LKA", "LK", "144"},
    {"Suriname", "SUR", "SR", "740"},
    {"Syrië", "SYR", "SY", "760"},
    {"Tadzjikistan", "TJK", "TJ", "762"},
    {"Taiwan", "TWN", "TW", "158"},
    {"Tanzania", "TZA", "TZ", "834"},
    {"Thailand", "THA", "TH", "764"},
    {"Togo", "TGO", "TG", "768"},
    {"Tokelau", "TKL", "TK", "772"},
    {"Tonga", "TON", "TO", "776"},
    {"Trinidad en Tobago", "TTO", "TT", "780"},
    {"Tsjaad", "TCD", "TD", "148"},
    {"Tsjechië", "CZE", "CZ", "203"},
    {"Tunesië", "TUN", "TN", "788"},
    {"Turkije", "TUR", "TR", "792"},
    {"Turkmenistan", "TKM", "TM", "795"},
    {"Turks- en Caicoseilanden", "TCA", "TC", "796"},
    {"Tuvalu", "TUV", "TV", "798"},
    {"Uruguay", "URY", "UY", "858"},
    {"Vanuatu", "VUT", "VU", "548"},
    {"Vaticaanstad, Staat", "VAT", "VA", "336"},
    {"Venezuela, Bolivariaanse Republiek", "VEN", "VE", "862"},
    {"Verenigd Koninkrijk", "GBR", "GB", "826"},
    {"Verenigde Arabische Emiraten", "ARE", "AE", "784"},
    {"Verenigde Staten", "USA", "US", "840"},
    {"Vietnam", "VNM", "VN", "704"},
    {"Wallis en Futuna", "WLF", "WF", "876"},
    {"Westelijke Sahara", "ESH", "EH", "732"},
    {"Wit-Rusland", "BLR", "BY", "112"},
    {"Zambia", "ZMB", "ZM", "894"},
    {"Zimbabwe", "ZWE", "ZW", "716"},
    {"Zuid-Afrika", "ZAF", "ZA", "710"},
    {"Zuid-Georgia en de Zuidelijke Sandwicheilanden", "SGS", "GS", "239"},
    {"Zuid-Soedan", "SSD", "SS", "728"},
    {"Zweden", "SWE", "SE", "752"},
    {"Zwitserland", "CHE", "CH", "756"},
    {"Kosovo", "XKX", "XK", ""},
}};

// The Dutch tax treaties in force for 2022 (the treaty list of the Ministry
// of Finance), and the three countries of the tax regulation for the Kingdom.
const std::array<std::string_view, VerdragsLandenAantal> VerdragsTarievenTabel = {
    "ALB",  // Albanië
    "ARG",  // Argentinië
    "ARM",  // Armenië
    "AUS",  // Australië
    "AZE",  // Azerbeidzjan
    "BHR",  // Bahrein
    "BGD",  // Bangladesh
    "BRB",  // Barbados
    "BEL",  // België
    "BIH",  // Bosnië en Herzegovina
    "BRA",  // Brazilië
    "BGR",  // Bulgarije
    "CAN",  // Canada
    "CHN",  // China
    "DNK",  // Denemarken
    "DEU",  // Duitsland
    "EGY",  // Egypte
    "EST",  // Estland
    "ETH",  // Ethiopië
    "PHL",  // Filipijnen
    "FIN",  // Finland
    "FRA",  // Frankrijk
    "GEO",  // Georgia
    "GHA",  // Ghana
    "GRC",  // Griekenland
    "HUN",  // Hongarije
    "HKG",  // Hongkong
    "IRL",  // Ierland
    "ISL",  // IJsland
    "IND",  // India
    "IDN",  // Indonesië
    "ISR",  // Israël
    "ITA",  // Italië
    "JPN",  // Japan
    "JOR",  // Jordanië
    "KAZ",  // Kazachstan
    "KGZ",  // Kirgizië
    "KWT",  // Koeweit
    "KOR",  // Korea, Republiek
    "XKX",  // Kosovo
    "HRV",  // Kroatië
    "LVA",  // Letland
    "LTU",  // Litouwen
    "LUX",  // Luxemburg
    "MWI",  // Malawi
    "MYS",  // Maleisië
    "MLT",  // Malta
    "MAR",  // Marokko
    "MEX",  // Mexico
    "MDA",  // Moldavië, Republiek
    "MNE",  // Montenegro
    "NZL",  // Nieuw-Zeeland
    "NGA",  // Nigeria
    "MKD",  // Noord-Macedonië
    "NOR",  // Noorwegen
    "UGA",  // Oeganda
    "UKR",  // Oekraïne
    "UZB",  // Oezbekistan
    "OMN",  // Oman
    "AUT",  // Oostenrijk
    "PAK",  // Pakistan
    "PAN",  // Panama
    "POL",  // Polen
    "PRT",  // Portugal
    "QAT",  // Qatar
    "ROU",  // Roemenië
    "RUS",  // Rusland
    "SAU",  // Saoedi-Arabië
    "SRB",  // Servië
    "SGP",  // Singapore
    "SVN",  // Slovenië
    "SVK",  // Slowakije
    "ESP",  // Spanje
    "LKA",  // Sri Lanka
    "SUR",  // Suriname
    "TJK",  // Tadzjikistan
    "TWN",  // Taiwan
    "THA",  // Thailand
    "CZE",  // Tsjechië
    "TUN",  // Tunesië
    "TUR",  // Turkije
    "TKM",  // Turkmenistan
    "VEN",  // Venezuela, Bolivariaanse Republiek
    "GBR",  // Verenigd Koninkrijk
    "ARE",  // Verenigde Arabische Emiraten
    "USA",  // Verenigde Staten
    "VNM",  // Vietnam
    "BLR",  // Wit-Rusland
    "ZMB",  // Zambia
    "ZWE",  // Zimbabwe
    "ZAF",  // Zuid-Afrika
    "SWE",  // Zweden
    "CHE",  // Zwitserland
    "ABW",  // Aruba
    "CUW",  // Curaçao
    "SXM",  // Sint Maarten (Nederlands deel)
};
