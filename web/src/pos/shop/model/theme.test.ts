// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { emptyDesign, type StoreDesign } from "./storeForm";
import {
  effectivePalette,
  hasOwnDesign,
  mergeResetColors,
  pickerColor,
  previewAttributes,
  previewFooter,
  previewProperties,
  resolveTheme,
  themeFontsLabel,
  type StoreTheme,
} from "./theme";

const theme = (key: string, extra: Partial<StoreTheme> = {}): StoreTheme => ({
  key,
  name: key,
  mode: "light",
  bestFor: "",
  description: "",
  fonts: { heading: "Nunito", body: "Nunito" },
  palette: { primaryThemeColor: "#2f855a", secondaryThemeColor: "#f6ad55", bodyBackgroundColor: "#ffffff" },
  onPrimary: "#ffffff",
  shape: {},
  ...extra,
});
const fresh = theme("fresh");
const classic = theme("classic", { fonts: { heading: "Merriweather", body: "Source Sans 3" } });
const design = (values: Partial<StoreDesign>): StoreDesign => ({ ...emptyDesign(), ...values });

describe("resolveTheme", () => {
  it.each([
    ["classic", [fresh, classic], "classic"],
    ["", [classic, fresh], "fresh"],
    ["retired", [classic, fresh], "fresh"],
    ["retired", [classic], "classic"],
  ])("resolves %j among the offered themes to %s", (key, themes, expected) => {
    expect(resolveTheme(themes, key)?.key).toBe(expected);
  });

  it("resolves to none when no theme is offered", () => {
    expect(resolveTheme([], "fresh")).toBeNull();
  });
});

describe("effectivePalette", () => {
  it("takes an own primary and the theme's other colours", () => {
    const palette = effectivePalette(design({ primaryThemeColor: "#ff0000" }), fresh);
    expect(palette).toMatchObject({
      primaryThemeColor: "#ff0000",
      secondaryThemeColor: "#f6ad55",
      bodyBackgroundColor: "#ffffff",
      footerTextColor: "",
    });
  });

  it.each([
    ["#12ab3c", "#12ab3c"],
    ["tomato", "#ffffff"],
    ["#abc", "#ffffff"],
    ["", "#ffffff"],
  ])("shows %j in the picker as %s", (value, expected) => {
    expect(pickerColor(value)).toBe(expected);
  });

  it("keeps a colour name for the preview while the picker stays white", () => {
    const properties = previewProperties(
      effectivePalette(design({ primaryThemeColor: "tomato" }), fresh),
      fresh,
      "",
    );
    expect(properties["--sp-primary"]).toBe("tomato");
  });
});

describe("previewProperties", () => {
  it("sets only properties that have a value, with the theme's fonts quoted", () => {
    const properties = previewProperties(effectivePalette(emptyDesign(), classic), classic, "");
    expect(properties).toEqual({
      "--sp-primary": "#2f855a",
      "--sp-secondary": "#f6ad55",
      "--sp-body-bg": "#ffffff",
      "--sp-on-primary": "#ffffff",
      "--sp-font": "'Source Sans 3', system-ui, sans-serif",
      "--sp-heading-font": "'Merriweather', system-ui, sans-serif",
    });
  });

  it("uses the font override for both fonts", () => {
    const properties = previewProperties(effectivePalette(emptyDesign(), fresh), fresh, "Inter");
    expect([properties["--sp-font"], properties["--sp-heading-font"]]).toEqual(["Inter", "Inter"]);
  });

  it("gives the defaults for a theme without a shape, and none", () => {
    const expected = {
      "data-mode": "light",
      "data-radius": "md",
      "data-buttons": "rounded",
      "data-cards": "bordered",
      "data-nav": "plain",
      "data-header": "left",
    };
    expect(previewAttributes(fresh)).toEqual(expected);
    expect(previewAttributes(null)).toEqual(expected);
    expect(previewAttributes(theme("midnight", { mode: "dark", shape: { radius: "lg" } }))).toMatchObject({
      "data-mode": "dark",
      "data-radius": "lg",
    });
  });
});

describe("design facts", () => {
  it.each([
    [{}, false],
    [{ primaryThemeColor: "#000000" }, true],
    [{ fontFamily: "Inter" }, true],
    [{ theme: "classic" }, false],
  ])("own design of %j is %s", (values, expected) => {
    expect(hasOwnDesign(design(values))).toBe(expected);
  });

  it.each([
    [fresh, "Nunito"],
    [classic, "Merriweather · Source Sans 3"],
  ])("names the fonts of %s", (given, expected) => {
    expect(themeFontsLabel(given)).toBe(expected);
  });

  it.each([
    ["<p>Open <b>daily</b></p><script>alert(1)</script>", "Shop", "Open daily"],
    ["", "Shop", "© Shop"],
    ["x".repeat(80), "Shop", "x".repeat(60)],
  ])("footer of %j reads %j", (footer, name, expected) => {
    expect(previewFooter(footer, name)).toBe(expected);
  });
});

describe("mergeResetColors", () => {
  const unsaved = design({
    theme: "midnight",
    fontFamily: "Inter",
    primaryThemeColor: "#111111",
    navbarTextColor: "#222222",
  });
  const answer = { theme: "fresh", fontFamily: "", primaryThemeColor: "", navbarTextColor: "#999999" };

  it.each([
    ["primaryThemeColor", { primaryThemeColor: "", navbarTextColor: "#222222" }],
    ["", { primaryThemeColor: "", navbarTextColor: "#999999" }],
  ])("resetting %j keeps the unsaved theme and font", (type, colours) => {
    expect(mergeResetColors(unsaved, answer, type)).toMatchObject({
      theme: "midnight",
      fontFamily: "Inter",
      ...colours,
    });
  });
});
