<?xml version="1.0" encoding="UTF-8"?>
<!-- Group subjects and land communities in the 1.8/1.9 form: children egb:podmiotGrupowy and
     egb:wspolnotaGruntowa of egb:EGB_Podmiot, addresses adresKorespondencyjnyPG and
     adresPodmiotuGrupowego. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" gml:id="kolekcja">
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-G">
      <egb:idDzialki>226101_1.0003.1</egb:idDzialki>
      <egb:JRG2 xlink:href="JRG-G"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-G1">
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot gml:id="pdm-1">
          <egb:podmiotGrupowy xlink:href="PG-G1"/>
          <egb:osobaFizyczna xlink:href="OF-G1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa gml:id="jr-1">
          <egb:JRG xlink:href="JRG-G"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-G2">
      <egb:podmiotUdzialuWlasnosci>
        <egb:EGB_Podmiot gml:id="pdm-2">
          <egb:wspolnotaGruntowa xlink:href="WG-G1"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWlasnosci>
      <egb:przedmiotUdzialuWlasnosci>
        <egb:EGB_JednostkaRejestrowa gml:id="jr-2">
          <egb:JRG xlink:href="JRG-G"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWlasnosci>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWladaniu gml:id="UWL-G3">
      <egb:podmiotUdzialuWeWladaniu>
        <egb:EGB_Podmiot gml:id="pdm-3">
          <egb:podmiotGrupowy xlink:href="PG-G2"/>
        </egb:EGB_Podmiot>
      </egb:podmiotUdzialuWeWladaniu>
      <egb:przedmiotUdzialuWladania>
        <egb:EGB_JednostkaRejestrowa gml:id="jr-3">
          <egb:JRG xlink:href="JRG-G"/>
        </egb:EGB_JednostkaRejestrowa>
      </egb:przedmiotUdzialuWladania>
    </egb:EGB_UdzialWeWladaniu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OF-G1">
      <egb:pierwszeImie>Jan</egb:pierwszeImie>
      <egb:pierwszyCzlonNazwiska>KOWALSKI</egb:pierwszyCzlonNazwiska>
      <egb:adresOsobyFizycznej xlink:href="AD-G1"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PodmiotGrupowy gml:id="PG-G1">
      <egb:nazwaPelna>SPÓŁKA CYWILNA KOWALSCY</egb:nazwaPelna>
      <egb:nazwaSkrocona>S.C. KOWALSCY</egb:nazwaSkrocona>
      <egb:osobaFizyczna4 xlink:href="OF-G1"/>
      <egb:adresPodmiotuGrupowego xlink:href="AD-G1"/>
      <egb:adresKorespondencyjnyPG xlink:href=""/>
    </egb:EGB_PodmiotGrupowy>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_PodmiotGrupowy gml:id="PG-G2">
      <egb:nazwaPelna>WSPÓLNICY ROLNI</egb:nazwaPelna>
      <egb:adresPodmiotuGrupowego xlink:href="AD-G1"/>
      <egb:adresKorespondencyjnyPG xlink:href="AD-G2"/>
    </egb:EGB_PodmiotGrupowy>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_WspolnotaGruntowa gml:id="WG-G1">
      <egb:nazwa>WSPÓLNOTA GRUNTOWA WSI ZALESIE</egb:nazwa>
      <egb:osobaUprawniona xlink:href="OF-G1"/>
    </egb:EGB_WspolnotaGruntowa>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresZameldowania gml:id="AD-G1">
      <egb:miejscowosc>Zalesie</egb:miejscowosc>
      <egb:kodPocztowy>88-410</egb:kodPocztowy>
      <egb:numerPorzadkowy>4</egb:numerPorzadkowy>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresStalegoPobytu gml:id="AD-G2">
      <egb:miejscowosc>Żnin</egb:miejscowosc>
      <egb:kodPocztowy>88-400</egb:kodPocztowy>
      <egb:ulica>Szkolna</egb:ulica>
      <egb:numerPorzadkowy>2</egb:numerPorzadkowy>
    </egb:EGB_AdresStalegoPobytu>
  </gml:featureMember>
</gml:FeatureCollection>
