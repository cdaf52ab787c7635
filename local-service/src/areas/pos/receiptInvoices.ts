import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendError, sendJson } from "../../http/respond.js";
import type { RequestContext, RouteModule } from "../../http/types.js";
import { posCompany } from "./seed.js";
import { pos, type StoredOrder } from "./store.js";

const base = "/api/v1/receipt-invoice";
const notMade = "The invoice could not be made. Try again, or ask the shop.";
const notFound = "This receipt has not reached the shop’s books yet. Try again in a few minutes.";

/** The shop's contact as the public page shows it. */
export const shopContact = { name: posCompany.name, email: "shop@demo-retail.test", phone: "+49 30 1234567" };

const formBody = z.object({
  name: z.string().trim().min(1, { error: "Enter your company or name." }).max(255),
  taxNumber: z.string().max(50).default(""),
  email: z.string().max(180).default(""),
  street: z.string().max(255).default(""),
  postalCode: z.string().max(20).default(""),
  city: z.string().max(100).default(""),
  website: z.string().default(""),
});
type ReceiptInvoiceForm = z.infer<typeof formBody>;

type Made = { number: string; form: ReceiptInvoiceForm };

let invoices = new Map<string, Made>();
let posted: ReceiptInvoiceForm[] = [];
let nextNumber = 1;

function orderOf(token: string): StoredOrder | undefined {
  return pos.orders.find((order) => order.invoiceToken === token);
}

function answer(token: string, order: StoredOrder) {
  const made = invoices.get(token);
  const shift = pos.shifts.find((entry) => entry.id === order.shiftId);
  const state = made ? "invoiced" : shift?.status === "closed" ? "closed" : "available";
  return {
    company: shopContact,
    receipt: { number: order.number, total: order.total, currency: "EUR", soldOn: order.soldOn ?? null },
    state,
    ...(made
      ? { invoice: { number: made.number, pdfUrl: `${base}/${encodeURIComponent(token)}/invoice.pdf` } }
      : {}),
  };
}

function found(context: RequestContext): { token: string; order: StoredOrder } | null {
  const token = context.params.token ?? "";
  const order = orderOf(token);
  if (!order) {
    sendError(context.response, 404, notFound);
    return null;
  }
  return { token, order };
}

/** A one-page PDF naming the invoice. */
function invoicePdf(number: string, name: string): Buffer {
  const text = `Invoice ${number} for ${name}`.replace(/[()\\]/g, "");
  const stream = `BT /F1 18 Tf 72 760 Td (${text}) Tj ET`;
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let pdf = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((object, index) => {
    offsets.push(Buffer.byteLength(pdf));
    pdf += `${index + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = Buffer.byteLength(pdf);
  pdf += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  pdf += offsets.map((offset) => `${String(offset).padStart(10, "0")} 00000 n \n`).join("");
  pdf += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(pdf, "latin1");
}

/** The public page that turns a till receipt into an invoice, per token, until the shift closes. */
export const receiptInvoices: RouteModule = {
  name: "receipt-invoices",
  routes: [
    {
      method: "GET",
      path: `${base}/:token`,
      handler: (context) => {
        const hit = found(context);
        if (hit) sendJson(context.response, 200, answer(hit.token, hit.order));
      },
    },
    {
      method: "POST",
      path: `${base}/:token`,
      handler: async (context) => {
        const hit = found(context);
        if (!hit) return;
        const form = await readBody(context.request, formBody, { answer: "error" });
        posted.push(form);
        const current = answer(hit.token, hit.order);
        if (current.state !== "available") {
          sendJson(context.response, 200, current);
          return;
        }
        // People leave the invisible field empty; a filled one is a form robot.
        if (form.website.trim() !== "") {
          sendError(context.response, 422, notMade);
          return;
        }
        invoices.set(hit.token, { number: `INV-POS-${String(nextNumber++).padStart(4, "0")}`, form });
        sendJson(context.response, 200, answer(hit.token, hit.order));
      },
    },
    {
      method: "GET",
      path: `${base}/:token/invoice.pdf`,
      handler: (context) => {
        const made = invoices.get(context.params.token ?? "");
        if (!made) {
          sendError(context.response, 404, "No invoice was made for this receipt.");
          return;
        }
        context.response.writeHead(200, { "Content-Type": "application/pdf" });
        context.response.end(invoicePdf(made.number, made.form.name));
      },
    },
    {
      method: "GET",
      path: "/__test/pos/receipt-invoice-posts",
      handler: ({ response }) => sendJson(response, 200, { posted }),
    },
  ],
  reset: () => {
    invoices = new Map();
    posted = [];
    nextNumber = 1;
  },
};
