/** One entry of a menu. Labels are the English texts; they are translated when shown. */
export type MenuItem = {
  label: string;
  icon?: string;
  to?: string;
  params?: Record<string, string>;
  search?: Record<string, unknown>;
  href?: string;
  createTo?: string;
  createParams?: Record<string, string>;
  createSearch?: Record<string, unknown>;
  /** Shown only when the company's tax regime is one of these. */
  regimes?: readonly string[];
  /** Shown only when this module is enabled. */
  module?: string;
  /** Only for company administrators. */
  adminOnly?: boolean;
  /** An administrators' entry that everybody sees while in the demo company. */
  openInDemo?: boolean;
  /** Never shown in the settings panel, the user menu or the title bar. */
  menuHidden?: boolean;
};

export type MenuColumn = {
  heading: string;
  items: MenuItem[];
  module?: string;
  /** Rendered below the previous column instead of in a new one. */
  stack?: boolean;
};

export type MenuSection = {
  key: string;
  label: string;
  icon?: string;
  to?: string;
  params?: Record<string, string>;
  search?: Record<string, unknown>;
  href?: string;
  type: "mega" | "dropdown" | "link";
  columns?: MenuColumn[];
  items?: MenuItem[];
  module?: string;
  /** A company navigation setting that must be on. */
  companySetting?: string;
};

/** A group of the settings menu. */
export type SettingsGroup = {
  heading: string;
  items: MenuItem[];
  module?: string;
};
