import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { http, HttpResponse, type JsonBodyType } from "msw";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { startMswServer, testApiOrigin } from "../../test/mswServer";
import { renderWithClient } from "../../test/renderWithClient";
import type {
  PaymentRegisterModal as ModalComponent,
  PaymentRegisterModalProps,
} from "./PaymentRegisterModal";

const server = startMswServer();
// The first render of a test file loads the form kit and the rich-text editor, which takes a while.
vi.setConfig({ testTimeout: 20_000 });
const api = (path: string) => `${testApiOrigin}${path}`;

let PaymentRegisterModal: typeof ModalComponent;
beforeEach(async () => {
  vi.stubEnv("VITE_API_ORIGIN", testApiOrigin);
  vi.resetModules();
  ({ PaymentRegisterModal } = await import("./PaymentRegisterModal"));
  server.use(http.get(api("/api/v1/me/settings"), () => HttpResponse.json({}, { status: 404 })));
});

const context = (overrides: Record<string, unknown> = {}) => ({
  documentNumber: "INV-0007",
  accountName: "Acme Ltd",
  amountTotal: 121,
  paidAmount: 21,
  unpaidAmount: 100,
  currency: null,
  currencySymbol: "€",
  defaultPaymentMethod: "bankTransfer",
  paymentMethods: [
    { value: "bankTransfer", label: "Bank transfer" },
    { value: "cash", label: "Cash" },
  ],
  documents: [{ value: "7", label: "INV-0007" }],
  ...overrides,
});

type Sent = { method: string; path: string; body: unknown };

/** Answers the modal's reads and records what it writes. */
function serve(
  kind: "invoice" | "purchase",
  answers: { context?: JsonBodyType; credit?: JsonBodyType } = {},
) {
  const sent: Sent[] = [];
  const base = `/api/v1/${kind}-payments`;
  server.use(
    http.get(api(`${base}/register-context/:id`), () => HttpResponse.json(answers.context ?? context())),
    http.get(api(`${base}/available-credit/:id`), () =>
      HttpResponse.json(answers.credit ?? { availableCredit: 0, applicable: 0 }),
    ),
    http.all(api(`${base}/*`), async ({ request }) => {
      const path = new URL(request.url).pathname;
      const text = await request.text();
      sent.push({ method: request.method, path, body: text ? JSON.parse(text) : null });
      return HttpResponse.json({});
    }),
  );
  return sent;
}

function open(props: Partial<PaymentRegisterModalProps> = {}) {
  const onHide = vi.fn();
  const onSuccess = vi.fn();
  const view = renderWithClient(
    <PaymentRegisterModal
      show
      documentType="invoice"
      documentId={7}
      onHide={onHide}
      onSuccess={onSuccess}
      {...props}
    />,
  );
  return { ...view, onHide, onSuccess };
}

const registerButton = () => screen.getByRole("button", { name: "Register" });
const amountField = () => screen.getByLabelText("Amount");

describe("PaymentRegisterModal", () => {
  it("shows the document and prefills the outstanding amount, today and the default method", async () => {
    serve("invoice");
    open();
    expect(screen.getByText("Loading…")).toBeInTheDocument();
    expect(await screen.findByText("INV-0007 · Acme Ltd")).toBeInTheDocument();
    expect(screen.getByText("Outstanding: € 100.00")).toBeInTheDocument();
    expect(screen.getByText("Already paid: € 21.00")).toBeInTheDocument();
    expect(amountField()).toHaveValue("100");
    expect(amountField()).toHaveFocus();
    expect(screen.getByText("Bank transfer")).toBeInTheDocument();
    expect(registerButton()).toBeEnabled();
    expect(screen.queryByText("Document")).not.toBeInTheDocument();
  });

  it("opens an invoice with nothing outstanding with an empty amount and Register disabled until it is positive", async () => {
    serve("invoice", { context: context({ unpaidAmount: 0 }) });
    open();
    await screen.findByText("INV-0007 · Acme Ltd");
    expect(amountField()).toHaveValue("");
    expect(registerButton()).toBeDisabled();
    for (const [typed, enabled] of [
      ["0", false],
      ["-5", false],
      ["12.5", true],
    ] as const) {
      fireEvent.change(amountField(), { target: { value: typed } });
      expect(registerButton().hasAttribute("disabled")).toBe(!enabled);
    }
  });

  it("registers a new payment with the fields as typed and closes after invalidating the lists", async () => {
    const sent = serve("invoice");
    const { onHide, onSuccess, queryClient } = open();
    const invalidate = vi.spyOn(queryClient, "invalidateQueries");
    await screen.findByText("INV-0007 · Acme Ltd");
    fireEvent.change(amountField(), { target: { value: "40" } });
    fireEvent.change(screen.getByLabelText("Note (optional)"), { target: { value: "Part payment" } });
    fireEvent.click(registerButton());
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(onSuccess).toHaveBeenCalled();
    expect(sent).toEqual([
      {
        method: "POST",
        path: "/api/v1/invoice-payments/register/7",
        body: expect.objectContaining({
          amountPayment: 40,
          paymentMethod: "bankTransfer",
          description: "Part payment",
          documentId: 7,
          imageFileName: null,
          matchOverrideReason: null,
          sendEmail: false,
          subject: null,
          cc: null,
        }),
      },
    ]);
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([
      ["invoice-payments"],
      ["documents"],
      ["dashboard"],
    ]);
  });

  it("reads the amount in the user's number format and says when it is more than the outstanding amount", async () => {
    server.use(
      http.get(api("/api/v1/me/settings"), () =>
        HttpResponse.json({ values: {}, formatting: { separatorDecimal: ",", separatorThousand: "." } }),
      ),
    );
    const { loadUserSettings } = await import("../../foundation/preferences/userSettings");
    await loadUserSettings(true);
    const sent = serve("invoice");
    const { onHide } = open();
    await screen.findByText("INV-0007 · Acme Ltd");
    await userEvent.clear(amountField());
    await userEvent.type(amountField(), "97,50");
    expect(amountField()).toHaveValue("97,50");
    expect(screen.queryByText(/more than the outstanding/)).not.toBeInTheDocument();
    await userEvent.clear(amountField());
    await userEvent.type(amountField(), "500,00");
    expect(screen.getByText("This is more than the outstanding € 100.00.")).toBeInTheDocument();
    fireEvent.click(registerButton());
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(sent).toEqual([
      expect.objectContaining({ body: expect.objectContaining({ amountPayment: 500 }) }),
    ]);
  });

  it("changes a payment without document choice, proof, credit or e-mail and sends no document", async () => {
    const sent = serve("invoice", {
      context: context({
        documents: [
          { value: "7", label: "INV-0007" },
          { value: "8", label: "INV-0008" },
        ],
        email: {
          subject: "Paid",
          toEmail: "a@example.com",
          fromEmail: "me@example.com",
          message: "<p>Thanks</p>",
        },
      }),
      credit: { availableCredit: 50, applicable: 20 },
    });
    const { onHide } = open({
      paymentId: 31,
      initial: { amountPayment: 25, datePayment: "2024-03-01", paymentMethod: "cash", description: "First" },
    });
    await screen.findByText("INV-0007 · Acme Ltd");
    expect(screen.getByRole("dialog", { name: "Modify payment" })).toBeInTheDocument();
    expect(amountField()).toHaveValue("25");
    for (const absent of ["Document", "Proof of payment (optional)", "Send payment-confirmation email"]) {
      expect(screen.queryByText(absent)).not.toBeInTheDocument();
    }
    expect(screen.queryByText(/on-account credit available/)).not.toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Save" }));
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(sent).toEqual([
      {
        method: "PUT",
        path: "/api/v1/invoice-payments/payment/31",
        body: expect.objectContaining({
          amountPayment: 25,
          datePayment: "2024-03-01",
          paymentMethod: "cash",
          description: "First",
          documentId: null,
          sendEmail: false,
        }),
      },
    ]);
  });

  it("sends the confirmation e-mail of a sales invoice with an empty Cc as null", async () => {
    const sent = serve("invoice", {
      context: context({
        email: {
          subject: "Payment received",
          toEmail: "buyer@example.com",
          fromEmail: "me@example.com",
          message: "<p>Thanks</p>",
          senderChoices: [{ value: "me@example.com", label: "Me" }],
        },
      }),
    });
    const { onHide } = open();
    await screen.findByText("INV-0007 · Acme Ltd");
    expect(screen.getByRole("dialog").querySelector(".modal-dialog")).toHaveClass("modal-lg");
    fireEvent.click(screen.getByLabelText("Send payment-confirmation email"));
    expect(screen.getByLabelText("To")).toHaveValue("buyer@example.com");
    fireEvent.click(registerButton());
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(sent[0]?.body).toMatchObject({
      sendEmail: true,
      subject: "Payment received",
      toEmail: "buyer@example.com",
      fromEmail: "me@example.com",
      cc: null,
      message: "<p>Thanks</p>",
    });
  });

  it("never sends e-mail for a purchase, even when the context carries an e-mail block", async () => {
    const sent = serve("purchase", {
      context: context({
        email: { subject: "x", toEmail: "a@example.com", fromEmail: "b@example.com", message: "m" },
      }),
    });
    const { onHide } = open({ documentType: "purchase" });
    await screen.findByText("INV-0007 · Acme Ltd");
    expect(screen.queryByText("Send payment-confirmation email")).not.toBeInTheDocument();
    fireEvent.click(registerButton());
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(sent[0]).toMatchObject({
      path: "/api/v1/purchase-payments/register/7",
      body: { sendEmail: false, subject: null, cc: null, toEmail: null, fromEmail: null, message: null },
    });
  });

  it("shows a match block with its reasons and sends the override reason on the second Register", async () => {
    const bodies: unknown[] = [];
    serve("purchase");
    server.use(
      http.post(api("/api/v1/purchase-payments/register/:id"), async ({ request }) => {
        bodies.push(await request.json());
        if (bodies.length === 1) {
          return HttpResponse.json(
            {
              error: "Payment blocked by the three-way match.",
              matchBlocked: true,
              reasons: ["No goods receipt", "Price differs"],
            },
            { status: 409 },
          );
        }
        return HttpResponse.json({ id: 1 });
      }),
    );
    const { onHide } = open({ documentType: "purchase" });
    await screen.findByText("INV-0007 · Acme Ltd");
    fireEvent.click(registerButton());
    expect(await screen.findByText("Payment blocked by the three-way match.")).toBeInTheDocument();
    const warning = screen
      .getByText("The three-way match does not support paying this invoice")
      .closest("[role]") as HTMLElement;
    expect(
      within(warning)
        .getAllByRole("listitem")
        .map((item) => item.textContent),
    ).toEqual(["No goods receipt", "Price differs"]);
    expect(amountField()).toHaveValue("100");
    fireEvent.change(screen.getByLabelText("Pay anyway — reason (recorded on the invoice)"), {
      target: { value: "  goods confirmed delivered  " },
    });
    fireEvent.click(registerButton());
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(bodies.map((body) => (body as { matchOverrideReason: unknown }).matchOverrideReason)).toEqual([
      null,
      "goods confirmed delivered",
    ]);
  });

  it("shows a failed context read with a retry, keeps Register disabled and recovers", async () => {
    let failures = 1;
    serve("invoice");
    server.use(
      http.get(api("/api/v1/invoice-payments/register-context/:id"), () => {
        if (failures-- > 0)
          return HttpResponse.json({ error: "The invoice could not be read." }, { status: 500 });
        return HttpResponse.json(context());
      }),
    );
    open();
    expect(await screen.findByText("The invoice could not be read.")).toBeInTheDocument();
    expect(registerButton()).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(await screen.findByText("INV-0007 · Acme Ltd")).toBeInTheDocument();
    expect(registerButton()).toBeEnabled();
  });

  it("applies on-account credit and closes", async () => {
    const sent = serve("invoice", { credit: { availableCredit: 80, applicable: 60 } });
    const { onHide, onSuccess, queryClient } = open();
    const invalidate = vi.spyOn(queryClient, "invalidateQueries");
    expect(await screen.findByText(/€ 80\.00 on-account credit available\./)).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Apply € 60.00" }));
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(onSuccess).toHaveBeenCalled();
    expect(sent).toEqual([{ method: "POST", path: "/api/v1/invoice-payments/apply-credit/7", body: {} }]);
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toContainEqual([
      "payment-register-context",
      "invoice",
      "7",
    ]);
  });

  it("uploads a proof at once and sends its file name; a failed upload says so and clears it", async () => {
    const sent = serve("invoice");
    let fail = true;
    server.use(
      http.post(api("/api/v1/invoice-payments/register/7/proof"), async ({ request }) => {
        const file = (await request.formData()).get("file");
        if (fail || file === null || typeof file === "string") return HttpResponse.json({}, { status: 500 });
        return HttpResponse.json({ imageFileName: "proof-7.pdf" });
      }),
    );
    const { onHide } = open();
    await screen.findByText("INV-0007 · Acme Ltd");
    const picker = screen.getByLabelText("Proof of payment (optional)");
    const user = userEvent.setup();
    await user.upload(picker, new File(["%PDF"], "receipt.pdf", { type: "application/pdf" }));
    expect(await screen.findByText("Upload failed")).toBeInTheDocument();
    fail = false;
    await user.upload(picker, new File(["%PDF"], "receipt.pdf", { type: "application/pdf" }));
    expect(await screen.findByText("Attached: proof-7.pdf")).toBeInTheDocument();
    fireEvent.click(registerButton());
    await waitFor(() => expect(onHide).toHaveBeenCalled());
    expect(sent.find((entry) => entry.path.endsWith("/register/7"))?.body).toMatchObject({
      imageFileName: "proof-7.pdf",
    });
  });
});
