import { lazy, Suspense, type ComponentProps } from "react";
import { loadPaymentRegisterModal } from "../../finance/public";

const PaymentRegisterModal = lazy(() =>
  loadPaymentRegisterModal().then(({ PaymentRegisterModal }) => ({ default: PaymentRegisterModal })),
);

/** The finance's payment registration dialog, its code loaded when it first opens. */
export function PaymentRegisterDialog(props: ComponentProps<typeof PaymentRegisterModal>) {
  return (
    <Suspense fallback={null}>
      <PaymentRegisterModal {...props} />
    </Suspense>
  );
}
