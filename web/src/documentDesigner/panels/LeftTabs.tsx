import { backgroundTile } from "./catalogue/blockTiles";
import { ContentTab, PaletteTile } from "./catalogue/ContentTab";
import { useLabel } from "./panelHooks";
import { HeaderFooterToggles } from "./settings/DocumentPanels";
import { PageSetupPanel } from "./style/PageSetupPanel";
import { LayoutsPart, ThemesPart } from "./style/TemplatesPanel";

export { ContentTab };

/** The "Page" tab: the background tile, the header and footer bands, and the page setup. */
export function PageTab() {
  const label = useLabel();
  return (
    <div>
      <section className="mb-3">
        <h6 className="doc-editor__section-title">{label("page", "Page")}</h6>
        <div className="document-design__block-tiles">
          <PaletteTile tile={backgroundTile} />
        </div>
      </section>
      <div className="mb-3">
        <HeaderFooterToggles />
      </div>
      <section>
        <h6 className="doc-editor__section-title">{label("page_setup", "Page setup")}</h6>
        <PageSetupPanel />
      </section>
    </div>
  );
}

/** The "Templates" tab: the ready-made layouts. */
export function TemplatesTab() {
  return <LayoutsPart />;
}

/** The "Themes" tab. */
export function ThemesTab() {
  return <ThemesPart />;
}
