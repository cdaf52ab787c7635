import { useParams } from "@tanstack/react-router";
import { TermCreatePage, TermEditPage } from "./TermFormPages";
import { deliveryTermKind, documentTermKind, paymentTermKind } from "./termKinds";

export function PaymentTermCreatePage() {
  return <TermCreatePage kind={paymentTermKind} />;
}

export function PaymentTermEditPage() {
  const { id } = useParams({ from: "/settings/payment-terms/$id/edit" });
  return <TermEditPage kind={paymentTermKind} id={id} />;
}

export function DeliveryTermCreatePage() {
  return <TermCreatePage kind={deliveryTermKind} />;
}

export function DeliveryTermEditPage() {
  const { id } = useParams({ from: "/settings/delivery-terms/$id/edit" });
  return <TermEditPage kind={deliveryTermKind} id={id} />;
}

export function DocumentTermCreatePage() {
  return <TermCreatePage kind={documentTermKind} />;
}

export function DocumentTermEditPage() {
  const { id } = useParams({ from: "/settings/document-terms/$id/edit" });
  return <TermEditPage kind={documentTermKind} id={id} />;
}
