import { useTranslation } from "react-i18next";
import { freeToolLinks } from "./catalogue";

// The icon classes of the tool cards, named here so the icon font keeps their glyphs:
// bi-receipt bi-file-earmark-text bi-arrow-counterclockwise bi-box-seam bi-check2-square bi-cart
// bi-calculator bi-currency-exchange bi-percent bi-tags bi-graph-up-arrow bi-hourglass-split
// bi-receipt-cutoff bi-calculator-fill bi-search bi-file-earmark

export type FreeToolLinksProps = { currentPath: string };

/** "More free tools": a card per tool except the one on this page. */
export function FreeToolLinks({ currentPath }: FreeToolLinksProps) {
  const { t } = useTranslation();
  const links = freeToolLinks().filter((link) => link.path !== currentPath);
  return (
    <section className="free-tool-links" aria-labelledby="free-tool-links-title">
      <h2 id="free-tool-links-title" className="h5">
        {t("free_tools.more_title", { defaultValue: "More free tools" })}
      </h2>
      <p className="text-muted">
        {t("free_tools.more_intro", {
          defaultValue: "All of them work the same way: no account, no card, and a real PDF at the end.",
        })}
      </p>
      <div className="free-tool-grid">
        {links.map((link) => (
          <a key={link.path} className="free-tool-card" href={link.path}>
            <i className={`bi bi-${link.icon}`} aria-hidden="true" />
            <span className="fw-medium">{link.label}</span>
            <span className="small text-muted">{link.blurb}</span>
          </a>
        ))}
      </div>
    </section>
  );
}
