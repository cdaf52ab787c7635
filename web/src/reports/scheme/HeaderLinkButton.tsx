import { Link } from "@tanstack/react-router";
import { translate } from "../../foundation/i18n/i18n";
import type { HeaderLink } from "./reportScheme";

/** The soft link from a report to the list behind it. */
export function HeaderLinkButton({ link }: { link: HeaderLink }) {
  return (
    <Link to={link.to} params={link.params} search={link.search} className="btn btn-soft btn-sm">
      {translate(`label.${link.label.toLowerCase().replace(/\W+/g, "_")}`, link.label)}
    </Link>
  );
}
