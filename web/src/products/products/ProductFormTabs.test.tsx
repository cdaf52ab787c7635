import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { renderWithClient } from "../../test/renderWithClient";
import { productFormOptionsSchema } from "../api/products";
import { emptyProductForm } from "./productForm";
import { ProductFormTabs } from "./ProductFormTabs";

vi.setConfig({ testTimeout: 20_000 });

describe("a refused product save on a closed tab", () => {
  it("announces the error above the tabs and marks the tab that holds the field", async () => {
    renderWithClient(
      <ProductFormTabs
        state={{
          form: emptyProductForm(),
          set: () => undefined,
          errors: { name: "A product needs a name." },
          options: productFormOptionsSchema.parse({}),
          mode: "create",
        }}
        currencySymbol="€"
        media={null}
        translations={null}
      />,
    );
    await userEvent.click(screen.getByRole("tab", { name: /Stock/ }));
    expect(screen.getByRole("alert")).toHaveTextContent("A product needs a name.");
    expect(screen.getByRole("tab", { name: /Information/ })).toHaveTextContent("1");

    await userEvent.click(screen.getByRole("tab", { name: /Information/ }));
    // On its own tab the error is at the field only.
    expect(screen.getAllByText("A product needs a name.")).toHaveLength(1);
  });
});
