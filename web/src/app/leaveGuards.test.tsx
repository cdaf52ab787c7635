import { act, fireEvent, screen, waitFor } from "@testing-library/react";
import { http, HttpResponse, type JsonBodyType } from "msw";
import type { ReactElement } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { newProductReads, sampleProfile } from "../test/editorFixtures";
import { startMswServer, testApiOrigin } from "../test/mswServer";

/** Editors that are pages ask before what was typed in them is left unsaved. */

const server = startMswServer();
vi.setConfig({ testTimeout: 20_000 });

type GuardCase = {
  name: string;
  reads?: Record<string, JsonBodyType>;
  open: () => Promise<ReactElement>;
  /** A field of the editor to type in. */
  field: string | RegExp;
};

const cases: GuardCase[] = [
  {
    name: "the personal details",
    open: async () => {
      const { PersonalDetailsForm } = await import("../foundation/account/PersonalDetailsForm");
      return <PersonalDetailsForm profile={sampleProfile} />;
    },
    field: "Job title",
  },
  {
    name: "a new product",
    reads: newProductReads,
    open: async () => {
      const { ProductCreatePage } = await import("../products/products/ProductCreatePage");
      return <ProductCreatePage manualNumber={false} />;
    },
    field: /Product name/,
  },
];

beforeEach(() => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  server.use(http.get(`${testApiOrigin}/api/v1/me/settings`, () => HttpResponse.json({}, { status: 404 })));
});

describe("the leave guard of an editor page", () => {
  for (const guardCase of cases)
    it(`asks before ${guardCase.name} typed and not saved are left, and stays on a no`, async () => {
      server.use(
        ...Object.entries(guardCase.reads ?? {}).map(([path, answer]) =>
          http.get(`${testApiOrigin}${path}`, () => HttpResponse.json(answer)),
        ),
      );
      const { renderInApp } = await import("../test/renderInApp");
      await renderInApp(await guardCase.open());
      const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
      fireEvent.change(await screen.findByLabelText(guardCase.field), { target: { value: "Typed" } });

      await act(async () => fireEvent.click(screen.getByText("Elsewhere")));
      expect(confirm).toHaveBeenCalledWith("You have changes that are not saved. Leave this page anyway?");
      expect(screen.getByLabelText(guardCase.field)).toHaveValue("Typed");
      expect(screen.queryByText("Other page")).toBeNull();
    });

  it("lets a new product's save move on to the product without asking", async () => {
    const [productCase] = cases.filter((guardCase) => guardCase.name === "a new product");
    if (productCase === undefined) throw new Error("no product case");
    server.use(
      ...Object.entries(productCase.reads ?? {}).map(([path, answer]) =>
        http.get(`${testApiOrigin}${path}`, () => HttpResponse.json(answer)),
      ),
      http.post(`${testApiOrigin}/api/v1/products`, () => HttpResponse.json({ id: 9 }, { status: 201 })),
    );
    const { renderInApp } = await import("../test/renderInApp");
    const { router } = await renderInApp(await productCase.open());
    const confirm = vi.spyOn(window, "confirm").mockReturnValue(false);
    fireEvent.change(await screen.findByLabelText(productCase.field), { target: { value: "Desk lamp" } });

    fireEvent.click(screen.getByRole("button", { name: "Save product" }));
    await waitFor(() => expect(router.state.location.pathname).toBe("/product/edit/9"));
    expect(confirm).not.toHaveBeenCalled();
  });
});
