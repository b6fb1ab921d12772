<?xml version="1.0" encoding="UTF-8"?>
<!-- References that go round in circles or point at the wrong kind of feature: each gives no
     addressee (or no address) and ends. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink">
  <gml:featureMember>
    <egb:EGB_DzialkaEwidencyjna gml:id="DZ-C">
      <egb:idDzialki>226101_1.0004.1</egb:idDzialki>
      <egb:JRG2 xlink:href="#DZ-C"/>
    </egb:EGB_DzialkaEwidencyjna>
  </gml:featureMember>
  <gml:featureMember>
    <!-- its registration unit is the parcel itself; its subject is the share itself -->
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-C1">
      <egb:przedmiotUdzialuWlasnosci xlink:href="#DZ-C"/>
      <egb:podmiotUdzialuWlasnosci xlink:href="#UW-C1"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-C2">
      <egb:przedmiotUdzialuWlasnosci xlink:href="DZ-C"/>
      <egb:podmiotUdzialuWlasnosci xlink:href="MA-C"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_UdzialWeWlasnosci gml:id="UW-C3">
      <egb:przedmiotUdzialuWlasnosci xlink:href="DZ-C"/>
      <egb:podmiotUdzialuWlasnosci xlink:href="PG-C"/>
    </egb:EGB_UdzialWeWlasnosci>
  </gml:featureMember>
  <gml:featureMember>
    <!-- a marriage whose spouses are the marriage and the share -->
    <egb:EGB_Malzenstwo gml:id="MA-C">
      <egb:osobaFizyczna2 xlink:href="MA-C"/>
      <egb:osobaFizyczna3 xlink:href="UW-C2"/>
    </egb:EGB_Malzenstwo>
  </gml:featureMember>
  <gml:featureMember>
    <!-- a group subject whose seat is itself -->
    <egb:EGB_PodmiotGrupowy gml:id="PG-C">
      <egb:nazwaPelna>KRĄG</egb:nazwaPelna>
      <egb:adresSiedziby xlink:href="PG-C"/>
      <egb:adresPodmiotu xlink:href="#PG-C"/>
    </egb:EGB_PodmiotGrupowy>
  </gml:featureMember>
</gml:FeatureCollection>
