import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { AddressEditor } from "./AddressEditor";
import type { AddressValue } from "./addressFormat";

const apiFetch = vi.hoisted(() => vi.fn<(path: string, init?: RequestInit) => Promise<Response>>());
vi.mock("../api/apiFetch", () => ({ apiFetch }));

const json = (body: unknown) => new Response(JSON.stringify(body), { status: 200 });

const formats: Record<string, unknown> = {
  IN: {
    states: ["Karnataka", "Bihar"],
    format: {
      fields: ["street", "postalCode", "city", "state"],
      required: ["street", "postalCode"],
      postalCodeType: "pin",
      stateType: "state",
      cityType: "town_city",
      postalCodePattern: "\\d{6}",
      postalCodeFirst: false,
    },
  },
  NL: {
    states: ["Noord-Holland", "Utrecht"],
    format: {
      fields: ["street", "postalCode", "city", "state"],
      required: [],
      postalCodeType: "postcode",
      stateType: "province",
      postalCodePattern: null,
    },
  },
  US: {
    states: [],
    format: {
      fields: ["street", "city", "state", "postalCode"],
      required: [],
      postalCodeType: "zip",
      stateType: "state",
      postalCodePattern: null,
    },
  },
  AE: {
    states: [],
    format: {
      fields: ["street", "city"],
      required: [],
      postalCodeType: null,
      stateType: "emirate",
      postalCodePattern: null,
    },
  },
};
const places: Record<string, unknown> = {
  "560100": [
    { city: "Bengaluru", state: "Karnataka" },
    { city: "Electronic City", state: "Karnataka" },
    { city: "Hebbagodi", state: "Karnataka" },
  ],
  "800001": [{ city: "Patna", state: "Bihar" }],
};

function Harness({ start }: { start: AddressValue }) {
  const [value, setValue] = useState<AddressValue>(start);
  return (
    <>
      <AddressEditor
        value={value}
        onChange={(field, text) => setValue((current) => ({ ...current, [field]: text }))}
        countries={[
          { value: "IN", label: "India" },
          { value: "NL", label: "Netherlands" },
          { value: "US", label: "United States" },
          { value: "AE", label: "United Arab Emirates" },
        ]}
      />
      <output data-testid="value">{JSON.stringify(value)}</output>
    </>
  );
}

function renderEditor(start: AddressValue) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  render(
    <QueryClientProvider client={client}>
      <Harness start={start} />
    </QueryClientProvider>,
  );
}

const current = () => JSON.parse(screen.getByTestId("value").textContent ?? "{}") as AddressValue;

beforeEach(() => {
  apiFetch.mockImplementation(async (path) => {
    const url = new URL(path, "http://service.test");
    if (url.pathname === "/api/v1/register/states")
      return json(formats[url.searchParams.get("country") ?? ""] ?? { states: [], format: null });
    return json({ places: places[url.searchParams.get("code") ?? ""] ?? [] });
  });
});

afterEach(() => apiFetch.mockReset());

describe("AddressEditor", () => {
  it("offers the towns of a code that covers three and fills nothing while the city is blank", async () => {
    renderEditor({ countryCode: "IN", street: "", postalCode: "", city: "", state: "Karnataka" });
    const pin = await screen.findByLabelText(/PIN code/);
    fireEvent.change(pin, { target: { value: "560100" } });
    expect(await screen.findByText("This postcode covers:")).toBeInTheDocument();
    expect(screen.getAllByRole("button", { name: /Bengaluru|Electronic City|Hebbagodi/ })).toHaveLength(3);
    expect(current().city).toBe("");
    fireEvent.click(screen.getByRole("button", { name: "Hebbagodi" }));
    expect(current()).toMatchObject({ city: "Hebbagodi", state: "Karnataka" });
    expect(screen.getByText(/Filled in from the postcode/)).toBeInTheDocument();
  });

  it("fills city and state from a code with one place", async () => {
    renderEditor({ countryCode: "IN", street: "", postalCode: "", city: "", state: "" });
    fireEvent.change(await screen.findByLabelText(/PIN code/), { target: { value: "800001" } });
    await waitFor(() =>
      expect(current()).toMatchObject({ city: "Patna", state: "Bihar", postalCode: "800001" }),
    );
  });

  it("warns about an implausible code and never looks it up", async () => {
    renderEditor({ countryCode: "IN", street: "", postalCode: "", city: "", state: "" });
    fireEvent.change(await screen.findByLabelText(/PIN code/), { target: { value: "12AB" } });
    expect(
      await screen.findByText("This does not look like a PIN code for this country — please check it"),
    ).toBeInTheDocument();
    expect(apiFetch.mock.calls.some(([path]) => path.includes("postal-code"))).toBe(false);
  });

  it("keeps a filled postal code of a country that has none, with the help, and hides the unused region", async () => {
    renderEditor({ countryCode: "AE", street: "", postalCode: "12345", city: "", state: "", region: "" });
    expect(await screen.findByText("Not used in addresses for this country")).toBeInTheDocument();
    expect(screen.getByLabelText(/Postal code/)).toHaveValue("12345");
    expect(screen.queryByLabelText(/Region/)).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "+ Add region" }));
    expect(screen.getByLabelText(/Region/)).toBeInTheDocument();
  });

  it("drops an answer that comes after its code was typed over", async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    let answersRead = 0;
    const lookUp = apiFetch.getMockImplementation();
    apiFetch.mockImplementation(async (path, init) => {
      if (!path.includes("code=800001")) return (await lookUp?.(path, init)) as Response;
      await held;
      const body = { places: [{ city: "Patna", state: "Bihar" }] };
      return {
        ok: true,
        json: async () => {
          answersRead += 1;
          return body;
        },
      } as unknown as Response;
    });
    renderEditor({ countryCode: "IN", street: "", postalCode: "", city: "", state: "" });
    const pin = await screen.findByLabelText(/PIN code/);
    fireEvent.change(pin, { target: { value: "800001" } });
    fireEvent.change(pin, { target: { value: "80000" } });
    release();
    await waitFor(() => expect(answersRead).toBe(1));
    // What follows the read is promise callbacks only: one task later they have all run.
    await act(() => new Promise((resolve) => setTimeout(resolve, 0)));
    expect(current()).toMatchObject({ postalCode: "80000", city: "", state: "" });
    expect(screen.queryByText(/Filled in from the postcode/)).toBeNull();
  });

  it("drops the note when the code changes to one that fills nothing", async () => {
    renderEditor({ countryCode: "IN", street: "", postalCode: "", city: "", state: "" });
    const pin = await screen.findByLabelText(/PIN code/);
    fireEvent.change(pin, { target: { value: "800001" } });
    expect(await screen.findByText(/Filled in from the postcode/)).toBeInTheDocument();
    fireEvent.change(pin, { target: { value: "110001" } });
    await waitFor(() => expect(apiFetch.mock.calls.some(([path]) => path.includes("110001"))).toBe(true));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(screen.queryByText(/Filled in from the postcode/)).toBeNull();
    expect(current()).toMatchObject({ postalCode: "110001", city: "Patna", state: "Bihar" });
  });

  it.each([
    ["a country with a list that lacks it", "Netherlands", ""],
    ["a country that uses no province", "United Arab Emirates", ""],
    ["a country whose provinces are free text", "United States", "Karnataka"],
  ])("after a change to %s (%s) the province is %j", async (_case, country, province) => {
    renderEditor({ countryCode: "IN", street: "", postalCode: "", city: "Patna", state: "Karnataka" });
    await screen.findByLabelText(/PIN code/);
    fireEvent.keyDown(screen.getByLabelText("Country"), { key: "ArrowDown" });
    fireEvent.click(await screen.findByText(country));
    await waitFor(() => expect(current().countryCode).not.toBe("IN"));
    await waitFor(() => expect(apiFetch.mock.calls.length).toBeGreaterThan(1));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(current()).toMatchObject({ state: province, city: "Patna" });
  });

  it("keeps a stored province the country does not list when the address is only opened", async () => {
    renderEditor({ countryCode: "NL", street: "", postalCode: "", city: "", state: "Old Province" });
    await screen.findByLabelText(/Postcode|Postal code/);
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(current().state).toBe("Old Province");
  });
});
