<?xml version="1.0" encoding="UTF-8"?>
<!-- Owner resolution: three share kinds, lease, an unrecognised share, marriages, institutions,
     references with and without "urn:pzgik:id:", the first feature of a name per container. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" xmlns:ns1="ewidencjaGruntowIBudynkow:1.0" gml:id="kolekcja">
  <gml:featureMember>
    <egb:EGB_ObrebEwidencyjny gml:id="OB-1">
      <egb:idObrebu>146501_1.0001</egb:idObrebu>
      <egb:nazwaWlasna>Lipno</egb:nazwaWlasna>
    </egb:EGB_ObrebEwidencyjny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1.EGiB_DZ-1">
      <egb:idDzialki>146501_1.0001.12/3</egb:idDzialki>
      <egb:numerKW>TO1L/00012345/6</egb:numerKW>
      <egb:JRG2 xlink:href="urn:pzgik:id:PL.PZGiK.1.EGiB:JRG-1"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1.EGiB_DZ-2">
      <egb:idDzialki>146501_1.0001.15</egb:idDzialki>
      <egb:numerKW></egb:numerKW>
      <egb:numerElektronicznejKW>TO1L/00099999/1</egb:numerElektronicznejKW>
      <egb:JRG2 xlink:href="PL.PZGiK.1.EGiB_JRG-2"/>
    </egb:EGB_DzialkaEwidencyjna>
    <!-- second parcel in one container: never listed, never found -->
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1.EGiB_DZ-99">
      <egb:idDzialki>146501_1.0001.99</egb:idDzialki>
      <egb:JRG2 xlink:href="PL.PZGiK.1.EGiB_JRG-1"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1.EGiB_DZ-3">
      <egb:idDzialki>146501_1.00011</egb:idDzialki>
      <egb:JRG2/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1.EGiB_DZ-4">
      <egb:idDzialki>146501_1.0001.20</egb:idDzialki>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <ns1:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1.EGiB_DZ-5">
      <ns1:idDzialki>146501_1.0001.21</ns1:idDzialki>
      <ns1:JRG2 xlink:href="PL.PZGiK.1.EGiB_JRG-1"/>
    </ns1:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="PL.PZGiK.1.EGiB_DZ-6">
      <egb:idDzialki>146501_1.0001.30</egb:idDzialki>
      <egb:JRG2 xlink:href="PL.PZGiK.1.EGiB:JRG-3"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <!-- shares of JRG-1 -->
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-1">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="PL.PZGiK.1.EGiB_OF-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWladaniu gml:id="UWL-1">
      <egb:przedmiotUdzialuWladania>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="urn:pzgik:id:PL.PZGiK.1.EGiB_JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWladania>
      <egb:podmiotUdzialuWeWladaniu>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="PL.PZGiK.1.EGiB:OF-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWeWladaniu>
    </egb:EGB_UdzialWeWladaniu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialDzierzawy gml:id="UD-1">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="PL.PZGiK.1.EGiB_OF-4"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialDzierzawy>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialGospodarowaniaZasobem gml:id="UG-1">
      <egb:przedmiotUdzialuGZ1>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuGZ1>
      <egb:podmiotUdzialuGZ>
        <egb:EGB_Podmiot>
          <egb:instytucja1 xlink:href="PL.PZGiK.1.EGiB_IN-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuGZ>
    </egb:EGB_UdzialGospodarowaniaZasobem>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialInny gml:id="UI-1">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-9"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
    </egb:EGB_UdzialInny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-2">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="PL.PZGiK.1.EGiB_OF-5"/>
          <egb:malzenstwo xlink:href="PL.PZGiK.1.EGiB_MA-1"/>
          <egb:instytucja1 xlink:href="PL.PZGiK.1.EGiB_IN-404"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
    <!-- a second share in the same container counts too -->
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-3">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:malzenstwo xlink:href="PL.PZGiK.1.EGiB_MA-2"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <!-- shares of JRG-2: the holding share comes first -->
  <gml:featureMember>
    <egb:EGB_UdzialWeWladaniu gml:id="UWL-2">
      <egb:przedmiotUdzialuWladania>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-2"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWladania>
      <egb:podmiotUdzialuWeWladaniu>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="PL.PZGiK.1.EGiB_OF-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWeWladaniu>
    </egb:EGB_UdzialWeWladaniu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-4">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-2"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="PL.PZGiK.1.EGiB_OF-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-5">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="PL.PZGiK.1.EGiB_JRG-2"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:instytucja1 xlink:href="PL.PZGiK.1.EGiB_IN-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <!-- subjects -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.1.EGiB_OF-1">
      <egb:pierwszeImie>Jan</egb:pierwszeImie>
      <egb:drugieImie>Maria</egb:drugieImie>
      <egb:pierwszyCzlonNazwiska>Kowalski</egb:pierwszyCzlonNazwiska>
      <egb:adresOsobyFizycznej xlink:href="PL.PZGiK.1.EGiB_AD-1"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.1.EGiB_OF-2">
      <egb:pierwszeImie>Anna</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>Nowak</egb:pierwszyCzlonNazwiska>
      <egb:drugiCzlonNazwiska>Wiśniewska</egb:drugiCzlonNazwiska>
      <egb:adresOsobyFizycznej xlink:href="PL.PZGiK.1.EGiB_AD-2"/>
    </egb:EGB_OsobaFizyczna>
    <!-- a second person in one container: never found -->
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.1.EGiB_OF-3">
      <egb:pierwszeImie>Ukryty</egb:pierwszeImie>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.1.EGiB_OF-4">
      <egb:pierwszeImie>Dzierżawca</egb:pierwszeImie>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.1.EGiB_OF-5">
      <egb:pierwszyCzlonNazwiska>ZAJĄC</egb:pierwszyCzlonNazwiska>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="PL.PZGiK.1.EGiB_OF-6">
      <egb:pierwszeImie>Piotr</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>Nowak</egb:pierwszyCzlonNazwiska>
      <egb:adresOsobyFizycznej xlink:href="PL.PZGiK.1.EGiB_AD-2"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Malzenstwo gml:id="PL.PZGiK.1.EGiB_MA-1">
      <egb:osobaFizyczna3 xlink:href="PL.PZGiK.1.EGiB_OF-6"/>
      <egb:osobaFizyczna2 xlink:href="urn:pzgik:id:PL.PZGiK.1.EGiB:OF-2"/>
    </egb:EGB_Malzenstwo>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Malzenstwo gml:id="PL.PZGiK.1.EGiB_MA-2">
      <egb:osobaFizyczna2 xlink:href="PL.PZGiK.1.EGiB_OF-1"/>
      <egb:osobaFizyczna3 xlink:href="PL.PZGiK.1.EGiB_OF-404"/>
    </egb:EGB_Malzenstwo>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Instytucja gml:id="PL.PZGiK.1.EGiB_IN-1">
      <egb:nazwaPelna>GMINA LIPNO</egb:nazwaPelna>
      <egb:adresInstytucji xlink:href="PL.PZGiK.1.EGiB_AD-3"/>
    </egb:EGB_Instytucja>
  </gml:featureMember>
  <!-- addresses -->
  <gml:featureMember>
    <egb:EGB_AdresZameldowania gml:id="PL.PZGiK.1.EGiB_AD-1">
      <egb:miejscowosc>Lipno</egb:miejscowosc>
      <egb:kodPocztowy>87-600</egb:kodPocztowy>
      <egb:ulica>Polna</egb:ulica>
      <egb:numerPorzadkowy>5</egb:numerPorzadkowy>
      <egb:numerLokalu>3</egb:numerLokalu>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresZameldowania gml:id="PL.PZGiK.1.EGiB_AD-2">
      <egb:miejscowosc>Kowalewo</egb:miejscowosc>
      <egb:kodPocztowy>87-100</egb:kodPocztowy>
      <egb:numerPorzadkowy>12</egb:numerPorzadkowy>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresZameldowania gml:id="PL.PZGiK.1.EGiB_AD-3">
      <egb:miejscowosc>Lipno</egb:miejscowosc>
      <egb:kodPocztowy>87-600</egb:kodPocztowy>
      <egb:ulica>ul. Mickiewicza</egb:ulica>
      <egb:numerPorzadkowy>29</egb:numerPorzadkowy>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
</gml:FeatureCollection>
