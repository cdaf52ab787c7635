import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ReceiptInvoicePage } from "./ReceiptInvoicePage";

vi.mock("@tanstack/react-router", () => ({ useParams: () => ({ token: "0f3a" }) }));

const available = {
  company: { name: "Demo Retail GmbH", email: "shop@demo-retail.test" },
  receipt: { number: "R1-3-000001", total: 0.95, currency: "EUR" },
  state: "available",
};

/** The service's answers in turn; the bodies sent are kept. */
function serviceAnswers(...answers: Array<{ status: number; body: unknown }>) {
  const sent: unknown[] = [];
  vi.stubGlobal(
    "fetch",
    vi.fn(async (_url: string, init?: RequestInit) => {
      if (init?.body) sent.push(JSON.parse(String(init.body)));
      const next = answers.shift() ?? { status: 500, body: {} };
      return new Response(JSON.stringify(next.body), { status: next.status });
    }),
  );
  return sent;
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("ReceiptInvoicePage", () => {
  it("sends the invisible website field as it was filled, and shows the refusal with the form kept", async () => {
    const user = userEvent.setup();
    const sent = serviceAnswers(
      { status: 200, body: available },
      { status: 422, body: { error: "The invoice could not be made. Try again, or ask the shop." } },
    );
    const { container } = render(<ReceiptInvoicePage />);
    const name = await screen.findByLabelText(/Company or name/);
    await user.type(name, "Muster GmbH");
    const website = container.querySelector<HTMLInputElement>('input[name="website"]');
    expect(website).not.toBeNull();
    expect(website?.tabIndex).toBe(-1);
    fireEvent.change(website as HTMLInputElement, { target: { value: " http://spam.example " } });
    await user.click(screen.getByRole("button", { name: "Make my invoice" }));

    expect(
      await screen.findByText("The invoice could not be made. Try again, or ask the shop."),
    ).toBeInTheDocument();
    expect(sent).toEqual([
      expect.objectContaining({ name: "Muster GmbH", website: " http://spam.example " }),
    ]);
    expect(screen.getByLabelText(/Company or name/)).toHaveValue("Muster GmbH");
  });
});
