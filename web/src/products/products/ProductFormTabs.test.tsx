import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { renderWithClient } from "../../test/renderWithClient";
import { productFormOptionsSchema } from "../api/products";
import { emptyProductForm } from "./productForm";
import { ProductFormTabs } from "./ProductFormTabs";

vi.setConfig({ testTimeout: 20_000 });

/** The tabs of a new product whose last save was refused with these errors. */
const renderTabs = (errors: Record<string, string>) =>
  renderWithClient(
    <ProductFormTabs
      state={{
        form: emptyProductForm(),
        set: () => undefined,
        errors,
        options: productFormOptionsSchema.parse({}),
        mode: "create",
      }}
      currencySymbol="€"
      media={null}
      translations={null}
    />,
  );

describe("the price fields", () => {
  it("are named by their labels and carry their errors", () => {
    renderTabs({ salePrice: "Enter a number." });
    for (const label of ["Sale price", "Purchase price"])
      expect(screen.getByRole("textbox", { name: label })).toHaveAttribute("inputmode", "decimal");
    expect(screen.getByRole("textbox", { name: "Sale price" })).toHaveAccessibleDescription(
      "Enter a number.",
    );
    expect(screen.getByRole("textbox", { name: "Sale price" })).toHaveClass("is-invalid");
  });
});

describe("a refused product save on a closed tab", () => {
  it("announces the error above the tabs and marks the tab that holds the field", async () => {
    renderTabs({ name: "A product needs a name." });
    await userEvent.click(screen.getByRole("tab", { name: /Stock/ }));
    expect(screen.getByRole("alert")).toHaveTextContent("A product needs a name.");
    expect(screen.getByRole("tab", { name: /Information/ })).toHaveTextContent("1");

    await userEvent.click(screen.getByRole("tab", { name: /Information/ }));
    // On its own tab the error is at the field only.
    expect(screen.getAllByText("A product needs a name.")).toHaveLength(1);
  });
});
