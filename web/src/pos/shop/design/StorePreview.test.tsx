import { render } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { emptyDesign } from "../model/storeForm";
import { effectivePalette, type StoreTheme } from "../model/theme";
import { StorePreview } from "./StorePreview";

const theme: StoreTheme = {
  key: "fresh",
  name: "Fresh",
  mode: "light",
  bestFor: "",
  description: "",
  fonts: { heading: "Nunito", body: "Nunito" },
  palette: { primaryThemeColor: "#2f855a" },
  onPrimary: "#ffffff",
  shape: { radius: "lg" },
};

function preview(colour: string, footerText: string, compact = false) {
  const palette = effectivePalette({ ...emptyDesign(), primaryThemeColor: colour }, theme);
  const { container } = render(
    <StorePreview
      palette={palette}
      theme={theme}
      storeName="Corner shop"
      logoUrl={null}
      footerText={footerText}
      fontOverride=""
      compact={compact}
    />,
  );
  return container.querySelector<HTMLElement>(".store-preview");
}

describe("StorePreview", () => {
  it("keeps a typed colour inside its custom property and shows the footer as text", () => {
    const root = preview("red; } body { display: none", '<img src=x onerror="alert(1)">Hi <b>there</b>');
    const declared = Array.from(root?.style ?? []);
    expect(declared.length).toBeGreaterThan(0);
    expect(declared.every((name) => name.startsWith("--sp-"))).toBe(true);
    expect(root?.style.getPropertyValue("display")).toBe("");
    expect(root?.querySelector("img")).toBeNull();
    expect(root?.querySelector(".store-preview__footer")?.textContent).toBe("Hi there");
  });

  it.each([
    [false, 6, "store-preview"],
    [true, 3, "store-preview store-preview--compact"],
  ])("compact %s shows %i products", (compact, cards, className) => {
    const root = preview("#ff0000", "", compact);
    expect(root?.className).toBe(className);
    expect(root?.getAttribute("aria-hidden")).toBe("true");
    expect(root?.getAttribute("data-radius")).toBe("lg");
    expect(root?.querySelectorAll(".store-preview__card")).toHaveLength(cards);
    expect(root?.querySelector(".store-preview__footer")?.textContent).toBe("© Corner shop");
  });
});
