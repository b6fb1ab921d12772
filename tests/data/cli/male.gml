<?xml version="1.0" encoding="UTF-8"?>
<!-- Two parcels of one precinct: Jan Kowalski owns both, Anna Nowak only the first. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" gml:id="kolekcja">
  <gml:featureMember>
    <egb:EGB_ObrebEwidencyjny gml:id="OB-1">
      <egb:idObrebu>101501_1.0001</egb:idObrebu>
      <egb:nazwaWlasna>Ozorków</egb:nazwaWlasna>
    </egb:EGB_ObrebEwidencyjny>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-1">
      <egb:idDzialki>101501_1.0001.10/1</egb:idDzialki>
      <egb:numerKW>LD1G/00011111/1</egb:numerKW>
      <egb:JRG2 xlink:href="JRG-1"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-2">
      <egb:idDzialki>101501_1.0001.11</egb:idDzialki>
      <egb:JRG2 xlink:href="JRG-2"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-1">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="OF-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-2">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="JRG-1"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="OF-2"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-3">
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa>
          <egb:JRG xlink:href="JRG-2"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot>
          <egb:osobaFizyczna xlink:href="OF-1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OF-1">
      <egb:pierwszeImie>Jan</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>Kowalski</egb:pierwszyCzlonNazwiska>
      <egb:adresOsobyFizycznej xlink:href="AD-1"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OF-2">
      <egb:pierwszeImie>Anna</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>Nowak</egb:pierwszyCzlonNazwiska>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresZameldowania gml:id="AD-1">
      <egb:miejscowosc>Zgierz</egb:miejscowosc>
      <egb:kodPocztowy>95-100</egb:kodPocztowy>
      <egb:ulica>Długa</egb:ulica>
      <egb:numerPorzadkowy>7</egb:numerPorzadkowy>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
</gml:FeatureCollection>
