import { useSearch } from "@tanstack/react-router";
import { deliveryTermKind, documentTermKind, paymentTermKind } from "./termKinds";
import { TermsListPage } from "./TermsListPage";

// The lists of terms; their create and edit pages are a module of their own (termFormRoutes),
// so that a list does not bring the forms' code.

export function PaymentTermsPage() {
  return <TermsListPage kind={paymentTermKind} search={useSearch({ from: "/settings/payment-terms/" })} />;
}

export function DeliveryTermsPage() {
  return <TermsListPage kind={deliveryTermKind} search={useSearch({ from: "/settings/delivery-terms/" })} />;
}

export function DocumentTermsPage() {
  return <TermsListPage kind={documentTermKind} search={useSearch({ from: "/settings/document-terms/" })} />;
}
