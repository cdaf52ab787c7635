import { translate } from "../../foundation/i18n/i18n";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { isReceiptEmail } from "./paymentAmounts";

export type ReceiptEmailFieldProps = { value: string; onChange: (value: string) => void; withHint: boolean };

/** The optional address the receipt is e-mailed to. */
export function ReceiptEmailField({ value, onChange, withHint }: ReceiptEmailFieldProps) {
  return (
    <FormField
      label={translate("pos.pay.email", "E-mail the receipt (optional)")}
      help={
        withHint
          ? translate(
              "pos.pay.email_hint",
              "Sent when the receipt reaches the server — straight away when online.",
            )
          : undefined
      }
      error={
        isReceiptEmail(value)
          ? undefined
          : translate("pos.pay.email_invalid", "That does not look like an e-mail address.")
      }
    >
      <Input type="email" value={value} onChange={(event) => onChange(event.target.value)} />
    </FormField>
  );
}
