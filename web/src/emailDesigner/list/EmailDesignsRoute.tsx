import { useSearch } from "@tanstack/react-router";
import { EmailDesignsPage } from "./EmailDesignsPage";

/** The designs list at /settings/email-designs. */
export function EmailDesignsRoute() {
  const search = useSearch({ from: "/settings/email-designs" });
  return <EmailDesignsPage search={search} />;
}
