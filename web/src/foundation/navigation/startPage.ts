/** The address `/` opens for the user's start-page setting. */
export function startPageTarget(startPage: unknown): string {
  switch (startPage) {
    case "invoices":
      return "/documents/invoice";
    case "quotes":
      return "/documents/quote";
    case "customers":
    case "suppliers":
      return "/account";
    case "products":
      return "/product";
    case "notifications":
      return "/notifications";
    case "company_settings":
      return "/settings/company-settings";
    default:
      return "/dashboard";
  }
}
