import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, describe, expect, it, vi } from "vitest";
import "../i18n/i18n";
import { SequenceNumberField, trailingNumber } from "./SequenceNumberField";

type Answer = { status?: number; body: unknown };

const service = vi.hoisted(() => ({
  requests: [] as string[],
  answer: (_path: string): Answer => ({ status: 404, body: {} }),
}));
vi.mock("../api/apiFetch", () => ({
  apiFetch: (path: string) => {
    service.requests.push(path);
    const { status = 200, body } = service.answer(path);
    return Promise.resolve(new Response(JSON.stringify(body), { status }));
  },
}));

afterEach(() => {
  service.requests = [];
});

const sequences = {
  rows: [
    { id: 1, name: "Invoices", sequenceType: "invoice" },
    { id: 2, name: "", sequenceType: "invoice" },
    { id: 3, name: "Products", sequenceType: "product" },
  ],
};

/** Answers the next number for the counter value asked, else the sequence's next one. */
function numbering(next: number) {
  return (path: string): Answer => {
    if (path === "/api/v1/sequence-numbers") return { body: sequences };
    const query = new URL(path, "http://service").searchParams;
    const value = Number(query.get("value") ?? next);
    const sequenceId = Number(query.get("sequenceId") ?? 1);
    return { body: { number: `INV-${value}`, value, baseNext: next, sequenceId } };
  };
}

function Field({
  onChange,
  initial = "",
  keepValue = false,
}: {
  onChange: (number: string, manual: boolean) => void;
  initial?: string;
  keepValue?: boolean;
}) {
  const [value, setValue] = useState(initial);
  return (
    <SequenceNumberField
      type="invoice"
      value={value}
      keepValue={keepValue}
      onChange={(number, manual) => {
        setValue(number);
        onChange(number, manual);
      }}
    />
  );
}

const nextRequests = () =>
  service.requests.filter((path) => path.startsWith("/api/v1/sequence-numbers/next"));

describe("trailingNumber", () => {
  it.each<[string, number | null]>([
    ["INV-2026-0042", 42],
    ["INV-2026-0042a", 42],
    ["7", 7],
    ["draft", null],
    ["", null],
  ])("reads %j as %j", (text, expected) => {
    expect(trailingNumber(text)).toBe(expected);
  });
});

describe("SequenceNumberField", () => {
  it("shows the next number when mounted and offers the sequences of its type", async () => {
    service.answer = numbering(5);
    const onChange = vi.fn();
    render(<Field onChange={onChange} />);
    await waitFor(() => expect(onChange).toHaveBeenCalledWith("INV-5", false));
    expect(nextRequests()).toEqual(["/api/v1/sequence-numbers/next?type=invoice"]);
    const select = await screen.findByRole("combobox", { name: "Sequence" });
    expect([...select.querySelectorAll("option")].map((option) => option.textContent)).toEqual([
      "Invoices",
      "—",
    ]);
    expect(screen.getByRole("textbox", { name: "Number" })).toHaveProperty("value", "INV-5");
  });

  it("steps to the next and previous counter values, manual when they leave the sequence's next", async () => {
    service.answer = numbering(5);
    const onChange = vi.fn();
    render(<Field onChange={onChange} />);
    const next = screen.getByRole("button", { name: "Next number" });
    await waitFor(() => expect(next).toHaveProperty("disabled", false));
    await userEvent.click(next);
    await waitFor(() => expect(onChange).toHaveBeenLastCalledWith("INV-6", true));
    expect(nextRequests().at(-1)).toBe("/api/v1/sequence-numbers/next?type=invoice&sequenceId=1&value=6");
    await userEvent.click(screen.getByRole("button", { name: "Previous number" }));
    await waitFor(() => expect(onChange).toHaveBeenLastCalledWith("INV-5", false));
  });

  it("never asks for a counter value below 1", async () => {
    service.answer = numbering(1);
    const onChange = vi.fn();
    render(<Field onChange={onChange} />);
    const previous = screen.getByRole("button", { name: "Previous number" });
    await waitFor(() => expect(previous).toHaveProperty("disabled", false));
    await userEvent.click(previous);
    await waitFor(() => expect(nextRequests()).toHaveLength(2));
    expect(nextRequests().at(-1)).toBe("/api/v1/sequence-numbers/next?type=invoice&sequenceId=1&value=1");
  });

  it("marks a number from another than the default sequence as manual", async () => {
    service.answer = numbering(5);
    const onChange = vi.fn();
    render(<Field onChange={onChange} />);
    const select = await screen.findByRole("combobox", { name: "Sequence" });
    await waitFor(() => expect(onChange).toHaveBeenCalledTimes(1));
    await userEvent.selectOptions(select, "2");
    await waitFor(() => expect(onChange).toHaveBeenLastCalledWith("INV-5", true));
    expect(nextRequests().at(-1)).toBe("/api/v1/sequence-numbers/next?type=invoice&sequenceId=2");
  });

  it("keeps a stored number and steps from its trailing counter value", async () => {
    service.answer = numbering(9);
    const onChange = vi.fn();
    render(<Field onChange={onChange} initial="INV-0042" keepValue />);
    await act(() => Promise.resolve());
    expect(nextRequests()).toEqual([]);
    expect(onChange).not.toHaveBeenCalled();
    await userEvent.click(screen.getByRole("button", { name: "Next number" }));
    await waitFor(() => expect(onChange).toHaveBeenLastCalledWith("INV-43", true));
  });

  it("reports typed text as manual and keeps it when the service fails", async () => {
    service.answer = () => ({ status: 500, body: { message: "down" } });
    const onChange = vi.fn();
    render(<Field onChange={onChange} initial="" />);
    const field = screen.getByRole("textbox", { name: "Number" });
    await userEvent.type(field, "A1");
    expect(onChange).toHaveBeenLastCalledWith("A1", true);
    await act(() => Promise.resolve());
    expect(field).toHaveProperty("value", "A1");
  });
});
