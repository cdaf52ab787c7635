import { Suspense, type ComponentProps } from "react";
import { lazyNamed } from "../../foundation/ui/lazyNamed";

const PaymentRegisterModal = lazyNamed(() => import("./PaymentRegisterModal"), "PaymentRegisterModal");

/**
 * The payment registration dialog, its code (the pickers, the e-mail's rich text editor) loaded
 * when it first opens rather than with the page that offers it.
 */
export function PaymentRegisterDialog(props: ComponentProps<typeof PaymentRegisterModal>) {
  return (
    <Suspense fallback={null}>
      <PaymentRegisterModal {...props} />
    </Suspense>
  );
}
