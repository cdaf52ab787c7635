import type { PaymentBody, PaymentRegisterContext } from "./api/paymentRegister";

/** What the modal's fields hold. */
export type PaymentFormState = {
  amount: string;
  date: string;
  method: string;
  note: string;
  documentId: string;
  imageFileName: string | null;
  overrideReason: string;
  sendEmail: boolean;
  fromEmail: string;
  toEmail: string;
  cc: string;
  subject: string;
  message: string | null;
};

export type PaymentInitial = {
  amountPayment?: number | string | null;
  datePayment?: string | null;
  paymentMethod?: string | null;
  description?: string | null;
};

/** The fields as the modal opens: a change starts from the payment, a new one from the document. */
export function initialPaymentForm(options: {
  documentId: string | number;
  context: PaymentRegisterContext | undefined;
  editing: boolean;
  initial: PaymentInitial | undefined;
  today: string;
}): PaymentFormState {
  const { documentId, context, editing, initial, today } = options;
  const state: PaymentFormState = {
    amount: "",
    date: today,
    method: context?.defaultPaymentMethod ?? "",
    note: "",
    documentId: String(documentId),
    imageFileName: null,
    overrideReason: "",
    sendEmail: false,
    fromEmail: "",
    toEmail: "",
    cc: "",
    subject: "",
    message: null,
  };
  if (editing && initial) {
    const amount = initial.amountPayment;
    state.amount = amount === null || amount === undefined ? "" : String(amount);
    state.date = initial.datePayment || today;
    state.method = initial.paymentMethod || context?.defaultPaymentMethod || "";
    state.note = initial.description ?? "";
  } else if (context) {
    state.amount = context.unpaidAmount > 0 ? String(context.unpaidAmount) : "";
  }
  if (!editing && context?.email) {
    state.fromEmail = context.email.fromEmail ?? "";
    state.toEmail = context.email.toEmail ?? "";
    state.subject = context.email.subject ?? "";
    state.message = context.email.message ?? "";
  }
  return state;
}

/** The amount typed, when it is a number above 0. */
export function positiveAmount(text: string): number | null {
  if (text.trim() === "") return null;
  const value = Number(text);
  return Number.isFinite(value) && value > 0 ? value : null;
}

const textOrNull = (text: string | null | undefined): string | null => {
  const value = (text ?? "").trim();
  return value === "" ? null : value;
};

/** The body sent for the fields; e-mail only for a new sales-invoice payment with the box ticked. */
export function paymentBody(
  state: PaymentFormState,
  options: { editing: boolean; mayEmail: boolean },
): PaymentBody {
  const sendEmail = !options.editing && options.mayEmail && state.sendEmail;
  return {
    amountPayment: Number(state.amount),
    datePayment: state.date,
    paymentMethod: state.method === "" ? null : state.method,
    description: state.note === "" ? null : state.note,
    documentId: options.editing
      ? null
      : /^\d+$/.test(state.documentId)
        ? Number(state.documentId)
        : state.documentId,
    imageFileName: options.editing ? null : state.imageFileName,
    matchOverrideReason: textOrNull(state.overrideReason),
    sendEmail,
    subject: sendEmail ? state.subject : null,
    cc: sendEmail ? textOrNull(state.cc) : null,
    toEmail: sendEmail ? textOrNull(state.toEmail) : null,
    fromEmail: sendEmail ? textOrNull(state.fromEmail) : null,
    message: sendEmail ? textOrNull(state.message) : null,
  };
}
