/** Payment method keys as the cashier reads them. */
export function posPaymentMethodLabel(method: string): string {
  switch (method) {
    case "cash":
      return "Cash";
    case "creditcard":
      return "Card";
    case "account":
      return "On account";
    case "split":
      return "Card + cash";
    default:
      return method;
  }
}
