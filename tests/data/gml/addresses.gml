<?xml version="1.0" encoding="UTF-8"?>
<!-- Address choice and composition. Each person and institution is named after its gml:id;
     the tests expect the address written in the comment before it. -->
<gml:FeatureCollection xmlns:gml="http://www.opengis.net/gml/3.2" xmlns:egb="ewidencjaGruntowIBudynkow:1.0" xmlns:xlink="http://www.w3.org/1999/xlink">
  <!-- korespondencyjny: AD-K -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OS-KORESP">
      <egb:pierwszeImie>OS-KORESP</egb:pierwszeImie>
      <egb:adresDoKoresOsobyFiz xlink:href="AD-K"/>
      <egb:adresOsobyFizycznej xlink:href="AD-R"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <!-- empty correspondence reference: AD-R -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OS-PUSTY">
      <egb:pierwszeImie>OS-PUSTY</egb:pierwszeImie>
      <egb:adresKorespondencyjnyOF xlink:href=""/>
      <egb:adresOsobyFizycznej xlink:href="AD-R"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <!-- correspondence reference to nothing: empty address -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OS-BRAK">
      <egb:pierwszeImie>OS-BRAK</egb:pierwszeImie>
      <egb:adresKorespondencyjnyOF xlink:href="AD-404"/>
      <egb:adresOsobyFizycznej xlink:href="AD-R"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <!-- adresDoKoresOsobyFiz present but empty wins over adresKorespondencyjnyOF: AD-R -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OS-DWA">
      <egb:pierwszeImie>OS-DWA</egb:pierwszeImie>
      <egb:adresDoKoresOsobyFiz xlink:href=""/>
      <egb:adresKorespondencyjnyOF xlink:href="AD-K"/>
      <egb:adresOsobyFizycznej xlink:href="AD-R"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <!-- egb:adresPodmiotu wins: AD-P -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OS-PODMIOT">
      <egb:pierwszeImie>OS-PODMIOT</egb:pierwszeImie>
      <egb:adresDoKoresOsobyFiz xlink:href="AD-K"/>
      <egb:adresPodmiotu xlink:href="urn:pzgik:id:AD:P"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <!-- egb:adresPodmiotu to nothing: empty, nothing else tried -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OS-PODMIOT-BRAK">
      <egb:pierwszeImie>OS-PODMIOT-BRAK</egb:pierwszeImie>
      <egb:adresPodmiotu xlink:href="AD-404"/>
      <egb:adresOsobyFizycznej xlink:href="AD-R"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <!-- only the first adresOsobyFizycznej counts: AD-R -->
  <gml:featureMember>
    <egb:EGB_OsobaFizyczna gml:id="OS-PIERWSZY">
      <egb:pierwszeImie>OS-PIERWSZY</egb:pierwszeImie>
      <egb:adresOsobyFizycznej xlink:href="AD-R"/>
      <egb:adresOsobyFizycznej xlink:href="AD-K"/>
    </egb:EGB_OsobaFizyczna>
  </gml:featureMember>
  <!-- institution, correspondence first: AD-K -->
  <gml:featureMember>
    <egb:EGB_Instytucja gml:id="IN-KORESP">
      <egb:nazwaPelna>IN-KORESP</egb:nazwaPelna>
      <egb:adresInstytucji xlink:href="AD-R"/>
      <egb:adresDoKoresInstytucji xlink:href="AD-K"/>
    </egb:EGB_Instytucja>
  </gml:featureMember>
  <!-- institution, adresKorespondencyjnyI empty: AD-R -->
  <gml:featureMember>
    <egb:EGB_Instytucja gml:id="IN-PUSTY">
      <egb:nazwaPelna>IN-PUSTY</egb:nazwaPelna>
      <egb:adresKorespondencyjnyI xlink:href=""/>
      <egb:adresInstytucji xlink:href="AD-R"/>
    </egb:EGB_Instytucja>
  </gml:featureMember>
  <!-- institution without address elements: empty -->
  <gml:featureMember>
    <egb:EGB_Instytucja gml:id="IN-BEZ">
      <egb:nazwaPelna>IN-BEZ</egb:nazwaPelna>
    </egb:EGB_Instytucja>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresZameldowania gml:id="AD-K">
      <egb:ulica>Polna</egb:ulica>
      <egb:numerPorzadkowy>5</egb:numerPorzadkowy>
      <egb:nrLokalu>3</egb:nrLokalu>
      <egb:kodPocztowy>00-950</egb:kodPocztowy>
      <egb:miejscowosc>Lipno</egb:miejscowosc>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresStalegoPobytu gml:id="AD-R">
      <egb:miejscowosc>Kowalewo</egb:miejscowosc>
      <egb:kodPocztowy>87-100</egb:kodPocztowy>
      <egb:numerPorzadkowy>12</egb:numerPorzadkowy>
    </egb:EGB_AdresStalegoPobytu>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_Adres gml:id="AD_P">
      <egb:ulica>Al. &quot;Róż&quot; &#x17B;</egb:ulica>
      <egb:numerPorzadkowy>1</egb:numerPorzadkowy>
      <egb:numerLokalu>A</egb:numerLokalu>
      <egb:nrLokalu>2</egb:nrLokalu>
    </egb:EGB_Adres>
    <!-- a second address feature in one container is never found -->
    <egb:EGB_AdresZameldowania gml:id="AD-DRUGI">
      <egb:miejscowosc>Nigdzie</egb:miejscowosc>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
  <gml:featureMember>
    <!-- text that is not text-only: a CDATA section, a comment inside, child elements -->
    <egb:EGB_AdresZameldowania gml:id="AD-CDATA">
      <egb:ulica><![CDATA[Polna]]></egb:ulica>
      <egb:numerPorzadkowy>7<!-- uwaga --></egb:numerPorzadkowy>
      <egb:kodPocztowy><egb:kod>87-100</egb:kod></egb:kodPocztowy>
      <egb:miejscowosc>Lipno</egb:miejscowosc>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
  <gml:featureMember>
    <egb:EGB_AdresZameldowania gml:id="AD-PUSTA-ULICA">
      <egb:ulica></egb:ulica>
      <egb:numerPorzadkowy></egb:numerPorzadkowy>
      <egb:miejscowosc>Lipno</egb:miejscowosc>
    </egb:EGB_AdresZameldowania>
  </gml:featureMember>
</gml:FeatureCollection>
