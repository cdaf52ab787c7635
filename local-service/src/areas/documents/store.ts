import { documentSeed, paymentSeed, type StoredDocument, type StoredPayment } from "./seed.js";

// The issued sales and purchase documents and the payments booked on them.
let documents: StoredDocument[] = documentSeed();
let payments: StoredPayment[] = paymentSeed();
let nextPaymentId = 100;

export function resetDocuments(): void {
  documents = documentSeed();
  payments = paymentSeed();
  nextPaymentId = 100;
}

export function findDocument(type: StoredDocument["type"], id: number): StoredDocument | undefined {
  return documents.find((document) => document.type === type && document.id === id);
}

export function documentsOfAccount(type: StoredDocument["type"], accountId: number): StoredDocument[] {
  return documents.filter((document) => document.type === type && document.accountId === accountId);
}

const cents = (value: number) => Math.round(value * 100) / 100;

/** What has been paid on a document and what is still open. */
export function paidStatus(document: StoredDocument): { paidAmount: number; unpaidAmount: number } {
  const paidAmount = cents(
    payments
      .filter((payment) => payment.documentId === document.id)
      .reduce((sum, payment) => sum + payment.amountPayment, 0),
  );
  return { paidAmount, unpaidAmount: cents(Math.max(0, document.amountTotal - paidAmount)) };
}

export function findPayment(id: number): StoredPayment | undefined {
  return payments.find((payment) => payment.id === id);
}

export function addPayment(fields: Omit<StoredPayment, "id">): StoredPayment {
  const payment = { ...fields, id: ++nextPaymentId };
  payments.push(payment);
  return payment;
}

export function paymentsOf(documentId: number): StoredPayment[] {
  return payments.filter((payment) => payment.documentId === documentId);
}
