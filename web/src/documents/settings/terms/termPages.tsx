import { useParams, useSearch } from "@tanstack/react-router";
import { TermCreatePage, TermEditPage } from "./TermFormPages";
import { deliveryTermKind, documentTermKind, paymentTermKind } from "./termKinds";
import { TermsListPage } from "./TermsListPage";

export function PaymentTermsPage() {
  return <TermsListPage kind={paymentTermKind} search={useSearch({ from: "/settings/payment-terms/" })} />;
}

export function PaymentTermCreatePage() {
  return <TermCreatePage kind={paymentTermKind} />;
}

export function PaymentTermEditPage() {
  const { id } = useParams({ from: "/settings/payment-terms/$id/edit" });
  return <TermEditPage kind={paymentTermKind} id={id} />;
}

export function DeliveryTermsPage() {
  return <TermsListPage kind={deliveryTermKind} search={useSearch({ from: "/settings/delivery-terms/" })} />;
}

export function DeliveryTermCreatePage() {
  return <TermCreatePage kind={deliveryTermKind} />;
}

export function DeliveryTermEditPage() {
  const { id } = useParams({ from: "/settings/delivery-terms/$id/edit" });
  return <TermEditPage kind={deliveryTermKind} id={id} />;
}

export function DocumentTermsPage() {
  return <TermsListPage kind={documentTermKind} search={useSearch({ from: "/settings/document-terms/" })} />;
}

export function DocumentTermCreatePage() {
  return <TermCreatePage kind={documentTermKind} />;
}

export function DocumentTermEditPage() {
  const { id } = useParams({ from: "/settings/document-terms/$id/edit" });
  return <TermEditPage kind={documentTermKind} id={id} />;
}
