import { afterEach, describe, expect, it } from "vitest";
import { i18next, setTaxTermVariables, translate } from "./i18n";

afterEach(async () => {
  i18next.removeResourceBundle("en", "messages");
  i18next.removeResourceBundle("de", "messages");
  setTaxTermVariables("Tax");
  await i18next.changeLanguage("en");
});

describe("texts worked out once", () => {
  it("shows a bundle's text once it is added, though the default was shown before", () => {
    const t = i18next.getFixedT(null, "messages");
    expect(t("label.save", "Save")).toBe("Save");
    expect(translate("label.save", "Save")).toBe("Save");
    i18next.addResourceBundle("en", "messages", { "label.save": "Store" });
    expect(t("label.save", "Save")).toBe("Store");
    expect(translate("label.save", "Save")).toBe("Store");
  });

  it("follows the language", async () => {
    i18next.addResourceBundle("de", "messages", { "label.save": "Speichern" });
    const english = i18next.getFixedT(null, "messages");
    expect(english("label.save", "Save")).toBe("Save");
    await i18next.changeLanguage("de");
    expect(i18next.getFixedT(null, "messages")("label.save", "Save")).toBe("Speichern");
    expect(translate("label.save", "Save")).toBe("Speichern");
  });

  it.each([
    ["variables", { name: "Ada" }, { name: "Bob" }, "Hello Ada", "Hello Bob"],
    ["a count", { count: 1 }, { count: 3 }, "1 row", "3 rows"],
  ])("works a text with %s out on every call", (_name, first, second, firstText, secondText) => {
    i18next.addResourceBundle("en", "messages", {
      greeting: "Hello {{name}}",
      rows_one: "{{count}} row",
      rows_other: "{{count}} rows",
    });
    const key = "name" in first ? "greeting" : "rows";
    expect(i18next.t(key, first)).toBe(firstText);
    expect(i18next.t(key, second)).toBe(secondText);
  });

  it("fills in a changed tax word", () => {
    expect(translate("label.tax_total", "{{tax}} total")).toBe("Tax total");
    setTaxTermVariables("GST");
    expect(translate("label.tax_total", "{{tax}} total")).toBe("GST total");
  });
});
